// The null platform's keyboard is a terminal's: each key of the list is known by the bytes a
// terminal (xterm's, as most emulate it) sends for it. A new key of the list needs its bytes
// here, or this does not compile.
#include "toolkit/KeyList.h"
#include "toolkit/null/Null.h"

#include <array>

namespace Tk::NullBackend {

namespace {

using TTerminalKey = TNativeKey<std::string_view>;

constexpr std::array TerminalKeys{
    TTerminalKey{TKey::Space, " "},        TTerminalKey{TKey::Enter, "\r"},
    TTerminalKey{TKey::Tab, "\t"},         TTerminalKey{TKey::Backspace, "\x7f"},
    TTerminalKey{TKey::Delete, "\x1b[3~"}, TTerminalKey{TKey::Escape, "\x1b"},
    TTerminalKey{TKey::F1, "\x1bOP"},      TTerminalKey{TKey::F2, "\x1bOQ"},
    TTerminalKey{TKey::F10, "\x1b[21~"},   TTerminalKey{TKey::Left, "\x1b[D"},
    TTerminalKey{TKey::Right, "\x1b[C"},   TTerminalKey{TKey::Up, "\x1b[A"},
    TTerminalKey{TKey::Down, "\x1b[B"}};
static_assert(FollowsKeyList(TerminalKeys), "every key of the list needs its bytes, in order");

} // namespace

std::string_view KeySequence(TKey key) {
    return CodeOfKey(TerminalKeys, key, std::string_view());
}

TKey KeyOfSequence(std::string_view bytes) {
    return KeyOfCode(TerminalKeys, bytes);
}

} // namespace Tk::NullBackend
