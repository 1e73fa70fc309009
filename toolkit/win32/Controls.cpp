// Child controls on Win32: push buttons, static text and the rich-text box; the common
// behaviour of every control.
#include "Native.h"
#include "toolkit/Application.h"
#include "toolkit/Forms.h"
#include "toolkit/StdCtrls.h"

#include <richedit.h>

namespace Tk {

std::unique_ptr<TControlHandle> MakeControl(TForm& owner, const wchar_t* windowClass, DWORD style,
                                            DWORD exStyle) {
    static int nextId = 1000;
    auto handle = std::make_unique<TControlHandle>();
    handle->Hwnd =
        CreateWindowExW(exStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 10, 10,
                        owner.Handle().Hwnd, HMENU(INT_PTR(nextId++)), Instance(), nullptr);
    return handle;
}

TControl::TControl(TForm& owner, std::unique_ptr<TControlHandle> handle)
    : FOwner(owner), FHandle(std::move(handle)) {
    SetWindowLongPtrW(FHandle->Hwnd, GWLP_USERDATA, LONG_PTR(this));
    SetFont(owner.Font());
}

TControl::~TControl() {
    DestroyWindow(FHandle->Hwnd);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    MoveWindow(FHandle->Hwnd, left, top, width, height, TRUE);
}

static RECT Bounds(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

int TControl::Left() const {
    return Bounds(FHandle->Hwnd).left;
}
int TControl::Top() const {
    return Bounds(FHandle->Hwnd).top;
}
int TControl::Width() const {
    return Bounds(FHandle->Hwnd).right - Bounds(FHandle->Hwnd).left;
}
int TControl::Height() const {
    return Bounds(FHandle->Hwnd).bottom - Bounds(FHandle->Hwnd).top;
}

void TControl::SetVisible(bool visible) {
    ShowWindow(FHandle->Hwnd, visible ? SW_SHOWNA : SW_HIDE);
}
bool TControl::Visible() const {
    return GetWindowLongW(FHandle->Hwnd, GWL_STYLE) & WS_VISIBLE;
}

void TControl::SetEnabled(bool enabled) {
    HWND hwnd = FHandle->Hwnd;
    if (!enabled && GetFocus() == hwnd) {
        // Hand the focus on first: a disabled window with the focus leaves the keyboard dead.
        HWND form = GetParent(hwnd);
        HWND next = GetNextDlgTabItem(form, hwnd, FALSE);
        ::SetFocus(next && next != hwnd ? next : form);
    }
    EnableWindow(hwnd, enabled);
}

bool TControl::Enabled() const {
    return IsWindowEnabled(FHandle->Hwnd);
}

void TControl::SetFont(const TFont& font) {
    FFont = font;
    SendMessageW(FHandle->Hwnd, WM_SETFONT, WPARAM(FontHandle(font)), TRUE);
}

void TControl::SetFocus() {
    ::SetFocus(FHandle->Hwnd);
}
bool TControl::Focused() const {
    return GetFocus() == FHandle->Hwnd;
}

static UINT VirtualKey(TKey key) {
    switch (key) {
    case TKey::Space:
        return VK_SPACE;
    case TKey::Enter:
        return VK_RETURN;
    case TKey::Tab:
        return VK_TAB;
    case TKey::Backspace:
        return VK_BACK;
    case TKey::Delete:
        return VK_DELETE;
    }
    return 0;
}

// Keyboard input goes, as the system routes it, only to an enabled window; it passes
// through the message loop's keyboard navigation.
void TControl::PressKey(TKey key) {
    HWND hwnd = FHandle->Hwnd;
    if (!IsWindowEnabled(hwnd))
        return;
    const UINT vk = VirtualKey(key);
    PostMessageW(hwnd, WM_KEYDOWN, vk, 1);
    if (key == TKey::Space || key == TKey::Enter || key == TKey::Backspace)
        PostMessageW(hwnd, WM_CHAR,
                     key == TKey::Space   ? L' '
                     : key == TKey::Enter ? L'\r'
                                          : L'\b',
                     1);
    PostMessageW(hwnd, WM_KEYUP, vk, LPARAM(0xC0000001));
    Application().ProcessMessages();
}

void TControl::TypeText(const std::string& utf8) {
    HWND hwnd = FHandle->Hwnd;
    if (!IsWindowEnabled(hwnd))
        return;
    for (wchar_t c : Wide(utf8))
        PostMessageW(hwnd, WM_CHAR, c, 1);
    Application().ProcessMessages();
}

static std::string TextOf(HWND hwnd) {
    std::wstring text(std::size_t(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(hwnd, text.data(), int(text.size()))));
    return Utf8(text);
}

TButton::TButton(TForm& owner)
    : TControl(owner, MakeControl(owner, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0)) {}

void TButton::SetCaption(const std::string& caption) {
    SetWindowTextW(Handle().Hwnd, Wide(caption).c_str());
}
std::string TButton::Caption() const {
    return TextOf(Handle().Hwnd);
}

void TButton::Click() {
    HWND hwnd = Handle().Hwnd;
    if (!IsWindowEnabled(hwnd) || !(GetWindowLongW(hwnd, GWL_STYLE) & WS_VISIBLE))
        return;
    SendMessageW(hwnd, BM_CLICK, 0, 0);
}

TStaticText::TStaticText(TForm& owner)
    : TControl(owner, MakeControl(owner, L"STATIC", SS_LEFT, 0)) {}

void TStaticText::SetCaption(const std::string& caption) {
    SetWindowTextW(Handle().Hwnd, Wide(caption).c_str());
}
std::string TStaticText::Caption() const {
    return TextOf(Handle().Hwnd);
}

void TStaticText::SetAlignment(TAlignment alignment) {
    HWND hwnd = Handle().Hwnd;
    LONG style = GetWindowLongW(hwnd, GWL_STYLE) & ~LONG(SS_TYPEMASK);
    style |= alignment == TAlignment::Center         ? SS_CENTER
             : alignment == TAlignment::RightJustify ? SS_RIGHT
                                                     : SS_LEFT;
    SetWindowLongW(hwnd, GWL_STYLE, style);
    InvalidateRect(hwnd, nullptr, TRUE);
}

void TStaticText::SetColor(TColor color) {
    Handle().Background = color;
    Handle().OwnBackground = true;
    InvalidateRect(Handle().Hwnd, nullptr, TRUE);
}

TRichEdit::TRichEdit(TForm& owner)
    : TControl(owner, MakeControl(owner, MSFTEDIT_CLASS, ES_MULTILINE | ES_AUTOVSCROLL, 0)) {}

static void SetTextColour(HWND hwnd, TColor color) {
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR;
    format.crTextColor = ToWin(color);
    SendMessageW(hwnd, EM_SETCHARFORMAT, SCF_ALL, LPARAM(&format));
}

void TRichEdit::SetLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\r\n" : "") + lines[i];
    SetWindowTextW(Handle().Hwnd, Wide(text).c_str());
    SetTextColour(Handle().Hwnd, Font().Color);
}

std::vector<std::string> TRichEdit::Lines() const {
    std::vector<std::string> lines(1);
    for (char c : TextOf(Handle().Hwnd)) {
        if (c == '\r')
            lines.emplace_back();
        else if (c != '\n')
            lines.back() += c;
    }
    return lines;
}

void TRichEdit::SetReadOnly(bool readOnly) {
    SendMessageW(Handle().Hwnd, EM_SETREADONLY, readOnly, 0);
}
bool TRichEdit::ReadOnly() const {
    return GetWindowLongW(Handle().Hwnd, GWL_STYLE) & ES_READONLY;
}

void TRichEdit::SetTabStop(bool tabStop) {
    HWND hwnd = Handle().Hwnd;
    const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    SetWindowLongW(hwnd, GWL_STYLE, tabStop ? style | WS_TABSTOP : style & ~LONG(WS_TABSTOP));
}

void TRichEdit::SetColor(TColor color) {
    SendMessageW(Handle().Hwnd, EM_SETBKGNDCOLOR, 0, LPARAM(ToWin(color)));
}

int TRichEdit::SelectAll() {
    HWND hwnd = Handle().Hwnd;
    // A user selects with the mouse or the keyboard, neither of which reaches a disabled box.
    if (!IsWindowEnabled(hwnd))
        return 0;
    SendMessageW(hwnd, EM_SETSEL, 0, -1);
    CHARRANGE range{};
    SendMessageW(hwnd, EM_EXGETSEL, 0, LPARAM(&range));
    return range.cpMax - range.cpMin;
}

} // namespace Tk
