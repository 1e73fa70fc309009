/*
 * Translates Win32 key messages into the toolkit's key presses, and named keys back into virtual
 * keys. One table serves both directions by linear search; key-down messages go through it, while
 * character messages carry their text directly.
 */
#include "Keys.h"

#include <array>
#include <utility>

namespace Tk::Win32Backend {

namespace {

// The size is fixed: a new row needs the 14 raised with it.
constexpr std::array<std::pair<TKey, UINT>, 14> Named{{
    {TKey::Space, VK_SPACE},
    {TKey::Enter, VK_RETURN},
    {TKey::Tab, VK_TAB},
    {TKey::Backspace, VK_BACK},
    {TKey::Delete, VK_DELETE},
    {TKey::Escape, VK_ESCAPE},
    {TKey::F1, VK_F1},
    {TKey::F2, VK_F2},
    {TKey::F10, VK_F10},
    {TKey::Left, VK_LEFT},
    {TKey::Right, VK_RIGHT},
    {TKey::Up, VK_UP},
    {TKey::Down, VK_DOWN},
    {TKey::None, 0},
}};

TKey KeyOf(WPARAM virtualKey) {
    for (const auto& [key, vk] : Named)
        if (vk == virtualKey && vk != 0)
            return key;
    return TKey::None;
}

bool Held(int virtualKey) {
    // The high bit means down. GetKeyState follows the messages this thread has taken, so it
    // matches the message, not the keyboard's present state.
    return GetKeyState(virtualKey) & 0x8000;
}

} // namespace

UINT VirtualKey(TKey key) {
    for (const auto& [named, vk] : Named)
        if (named == key)
            return vk;
    return 0;
}

bool KeyPressOf(const MSG& message, Native::TKeyPress& press) {
    const bool alt = message.lParam & (1 << 29);
    // Cleared before the message is known to be a key's, so a false return overwrites the caller's
    // press too.
    press = {};
    press.Repeat = message.lParam & (1 << 30);
    // Alt alone also sets Ctrl.
    press.Key.Ctrl = alt || Held(VK_CONTROL) || Held(VK_MENU);
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // A key outside the table gives None, yet still counts as a press. Ctrl with 0x43 ('C')
        // gives U'a' + 2, 'c'.
        press.Key.Key = KeyOf(message.wParam);
        // Ctrl with a letter: the Latin letter of the key, whatever the layout types.
        if (press.Key.Ctrl && message.wParam >= 'A' && message.wParam <= 'Z')
            press.Key.Char = char32_t(U'a' + (message.wParam - 'A'));
        return true;
    case WM_CHAR:
    case WM_SYSCHAR:
        // Characters above U+FFFF come as two surrogate halves, both dropped here.
        if (message.wParam <= L' ' || (message.wParam >= 0xD800 && message.wParam < 0xE000))
            return false; // control characters, Space and Enter are told as keys
        press.Key.Char = char32_t(message.wParam);
        return true;
    }
    return false;
}

} // namespace Tk::Win32Backend
