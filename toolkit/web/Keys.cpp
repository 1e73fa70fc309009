// The page's names of the keys the library knows (KeyboardEvent.key), by the key's number.
#include "Web.h"

#include <iterator>
#include <utility>

namespace Tk::WebBackend {

namespace {

// Ties each key to its page name by position: a key's place in this table is its number. Joined
// writes the names out in that order for KeyNames to hand over, and KeyOfNumber indexes the same
// table to turn a number back into a key. Both directions hold only while the order matches TKey,
// which InOrder proves at compile time.
constexpr std::pair<TKey, const char*> Names[] = {{TKey::None, ""},
                                                  {TKey::Space, " "},
                                                  {TKey::Enter, "Enter"},
                                                  {TKey::Tab, "Tab"},
                                                  {TKey::Backspace, "Backspace"},
                                                  {TKey::Delete, "Delete"},
                                                  {TKey::Escape, "Escape"},
                                                  {TKey::F1, "F1"},
                                                  {TKey::F2, "F2"},
                                                  {TKey::F10, "F10"},
                                                  {TKey::Left, "ArrowLeft"},
                                                  {TKey::Right, "ArrowRight"},
                                                  {TKey::Up, "ArrowUp"},
                                                  {TKey::Down, "ArrowDown"}};

// Every key once, at its own number: the page numbers them by their place here.
constexpr bool InOrder() {
    for (std::size_t i = 0; i < std::size(Names); ++i)
        if (int(Names[i].first) != int(i))
            return false;
    // The loop alone would accept a table cut short at its end; Down, at 13, calls for 14 entries.
    return int(TKey::Down) + 1 == int(std::size(Names));
}
static_assert(InOrder(), "a key without its page name, or out of its place");

std::string Joined() {
    std::string lines = Names[0].second;
    for (std::size_t i = 1; i < std::size(Names); ++i)
        lines += "\n" + std::string(Names[i].second);
    return lines;
}

} // namespace

const char* KeyNames() {
    // Static, so the pointer stays valid after the return.
    static const std::string names = Joined();
    return names.c_str();
}

TKey KeyOfNumber(int number) {
    // 2 gives Enter; 0, negatives and 14 upwards give None.
    return number > 0 && number < int(std::size(Names)) ? Names[number].first : TKey::None;
}

} // namespace Tk::WebBackend
