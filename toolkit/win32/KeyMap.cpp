#include "toolkit/win32/KeyMap.h"

#include <array>

namespace Tk::Win32Backend {

namespace {

// The virtual key of each key of the list, in its order.
constexpr std::array<TNativeKey<UINT>, KeyCount - 1> VirtualKeys{{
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
}};
static_assert(FollowsKeyList(VirtualKeys));

bool Held(int virtualKey) {
    return GetKeyState(virtualKey) & 0x8000;
}

TKey KeyOf(WPARAM virtualKey) {
    return virtualKey == 0 ? TKey::None : KeyOfCode(VirtualKeys, UINT(virtualKey));
}

// The virtual keys of letters and digits are the keys' places, whatever the layout types.
char32_t PlaceOf(WPARAM virtualKey) {
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return char32_t(U'a' + (virtualKey - 'A'));
    if (virtualKey >= '0' && virtualKey <= '9')
        return char32_t(virtualKey);
    return 0;
}

} // namespace

UINT VirtualKey(TKey key) {
    return CodeOfKey(VirtualKeys, key, UINT(0));
}

bool KeyPressOf(const MSG& message, Native::TKeyPress& press) {
    const bool alt = (message.lParam & (1 << 29)) || Held(VK_MENU);
    press = {};
    press.Repeat = message.lParam & (1 << 30);
    // AltGr holds both Ctrl and Alt: the character it types comes as WM_CHAR.
    SetModifiers(press.Key, Held(VK_CONTROL), alt);
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        press.Key.Key = KeyOf(message.wParam);
        press.Key.Code = PlaceOf(message.wParam);
        // With Ctrl no character is typed: the key's letter stands for it, as Windows'
        // accelerators read it.
        if (press.Key.Ctrl && message.wParam >= 'A' && message.wParam <= 'Z')
            press.Key.Char = press.Key.Code;
        return true;
    case WM_CHAR:
    case WM_SYSCHAR:
        if (message.wParam <= L' ' || (message.wParam >= 0xD800 && message.wParam < 0xE000))
            return false; // control characters, Space and Enter are told as keys
        press.Key.Char = char32_t(message.wParam);
        return true;
    }
    return false;
}

} // namespace Tk::Win32Backend
