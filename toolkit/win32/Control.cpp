// What every control's child window does alike on Win32.
#include "toolkit/win32/KeyMap.h"
#include "toolkit/win32/Win32.h"

#include <unordered_map>

namespace Tk::Win32Backend {

namespace {

// Control ids fit the word that keyboard navigation hands them in, above the menu's.
int NextId() {
    static int count = 0;
    return 1000 + count++ % 60000;
}

// Each child window's peer, by its handle: kept in the process, where setting it on the
// window (GWLP_USERDATA) would be one more call to Wine's server for each of a form's many
// controls before the form can show.
std::unordered_map<HWND, TWin32Control*>& Peers() {
    static std::unordered_map<HWND, TWin32Control*> peers;
    return peers;
}

} // namespace

// Made where the control is and as it is, shown or not, enabled or not, in its font: each
// change after is one more call to the system (under Wine, to its server), and a form has
// dozens of controls to make before it can show.
TWin32Control::TWin32Control(Native::TFormPeer& form, const Native::TControlState& state,
                             const wchar_t* windowClass, DWORD style, DWORD exStyle,
                             const std::string& text)
    : FForm(FormWindow(form)), FFont(FontHandle(state.Font)), FTextColour(state.Font.Color) {
    const TRect& b = state.Bounds;
    const DWORD shown = (state.Visible ? WS_VISIBLE : 0) | (state.Enabled ? 0 : WS_DISABLED);
    FHwnd = CreateWindowExW(exStyle, windowClass, Wide(text).c_str(), WS_CHILD | style | shown,
                            b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top, FForm,
                            HMENU(INT_PTR(NextId())), Instance(), nullptr);
    if (FHwnd)
        Peers()[FHwnd] = this;
    SendMessageW(FHwnd, WM_SETFONT, WPARAM(FFont), FALSE);
}

TWin32Control::~TWin32Control() {
    Peers().erase(FHwnd); // no messages reach the peer from here on
    if (GetFocus() == FHwnd)
        ::SetFocus(FForm); // the keyboard stays with the form
    DestroyWindow(FHwnd);
}

TWin32Control* TWin32Control::Of(HWND hwnd) {
    const auto it = Peers().find(hwnd);
    return it == Peers().end() ? nullptr : it->second;
}

void TWin32Control::SetBounds(const TRect& bounds) {
    MoveWindow(FHwnd, bounds.Left, bounds.Top, bounds.Right - bounds.Left,
               bounds.Bottom - bounds.Top, TRUE);
}

void TWin32Control::SetVisible(bool visible) {
    ShowWindow(FHwnd, visible ? SW_SHOWNA : SW_HIDE);
}

// The focus has been handed on before where another control could take it; a disabled
// window that keeps it leaves the keyboard dead, so the form takes it then.
void TWin32Control::SetEnabled(bool enabled) {
    if (!enabled && GetFocus() == FHwnd)
        ::SetFocus(FForm);
    EnableWindow(FHwnd, enabled);
}

void TWin32Control::SetFont(const TFont& font) {
    FFont = FontHandle(font);
    FTextColour = font.Color;
    SendMessageW(FHwnd, WM_SETFONT, WPARAM(FFont), TRUE);
}

void TWin32Control::SetText(const std::string& utf8) {
    SetWindowTextW(FHwnd, Wide(utf8).c_str());
}

void TWin32Control::Invalidate() {
    InvalidateRect(FHwnd, nullptr, TRUE);
}

void TWin32Control::SetFocus() {
    ::SetFocus(FHwnd);
}

bool TWin32Control::Focused() const {
    return GetFocus() == FHwnd;
}

// The system gives a disabled window no keys: they go to its form then.
HWND TWin32Control::KeyTarget() const {
    return IsWindowEnabled(FHwnd) ? FHwnd : FForm;
}

// Posted as the system posts them, through the message loop and its keyboard navigation;
// a repeat carries the bit that says the key was already down.
void TWin32Control::PressKey(TKey key, bool repeat) {
    HWND target = KeyTarget();
    const LPARAM down = 1 | (repeat ? LPARAM(1) << 30 : 0);
    const UINT vk = VirtualKey(key);
    PostMessageW(target, WM_KEYDOWN, vk, down);
    if (key == TKey::Space || key == TKey::Enter || key == TKey::Backspace)
        PostMessageW(target, WM_CHAR,
                     key == TKey::Space   ? L' '
                     : key == TKey::Enter ? L'\r'
                                          : L'\b',
                     down);
    PostMessageW(target, WM_KEYUP, vk, LPARAM(0xC0000001));
    Native::ProcessEvents();
}

void TWin32Control::TypeText(const std::string& utf8) {
    HWND target = KeyTarget();
    for (wchar_t c : Wide(utf8))
        PostMessageW(target, WM_CHAR, c, 1);
    Native::ProcessEvents();
}

} // namespace Tk::Win32Backend
