// The page's names of the keys of the key list (KeyboardEvent.key), handed to the page at
// start-up: the page knows a key by its place in that list, never by an order of its own; and
// a key the page reports as the press it stands for.
#include "toolkit/KeyList.h"
#include "toolkit/web/Web.h"

#include <string_view>

namespace Tk::WebBackend {

namespace {

using TPageKey = TNativeKey<std::string_view>;

constexpr std::array PageKeys{TPageKey{TKey::Space, " "},
                              TPageKey{TKey::Enter, "Enter"},
                              TPageKey{TKey::Tab, "Tab"},
                              TPageKey{TKey::Backspace, "Backspace"},
                              TPageKey{TKey::Delete, "Delete"},
                              TPageKey{TKey::Escape, "Escape"},
                              TPageKey{TKey::F1, "F1"},
                              TPageKey{TKey::F2, "F2"},
                              TPageKey{TKey::F10, "F10"},
                              TPageKey{TKey::Left, "ArrowLeft"},
                              TPageKey{TKey::Right, "ArrowRight"},
                              TPageKey{TKey::Up, "ArrowUp"},
                              TPageKey{TKey::Down, "ArrowDown"}};
static_assert(FollowsKeyList(PageKeys), "every key of the list needs its page name, in order");

// One name a line, by the key's number: None's empty line first.
std::string Lines() {
    std::string lines;
    for (const TPageKey& key : PageKeys)
        lines += "\n" + std::string(key.Code);
    return lines;
}

} // namespace

const char* KeyNames() {
    static const std::string names = Lines();
    return names.c_str();
}

TKey KeyOfNumber(int number) {
    return number > 0 && number < int(KeyCount) ? Keys[std::size_t(number)].Key : TKey::None;
}

Native::TKeyPress PressOf(int key, int character, int code, int flags) {
    Native::TKeyPress press;
    press.Key.Key = KeyOfNumber(key);
    press.Key.Char = char32_t(character);
    press.Key.Code = char32_t(code);
    SetModifiers(press.Key, flags & 1, flags & 4);
    press.Repeat = flags & 2;
    return press;
}

} // namespace Tk::WebBackend
