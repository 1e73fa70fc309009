// The common behaviour of every control on Win32: a child window of its form.
#include "Native.h"
#include "toolkit/Application.h"
#include "toolkit/Control.h"
#include "toolkit/Forms.h"

namespace Tk {

// The window comes before its TControl, visible but with a placeholder place and size until
// SetBounds is called. Ids count up from 1000 across all forms.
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
    // Lets code that has only the window handle find its control again, so the object must stay at
    // this address while the window lives.
    SetWindowLongPtrW(FHandle->Hwnd, GWLP_USERDATA, LONG_PTR(this));
    SetFont(owner.Font());
}

TControl::~TControl() {
    DestroyWindow(FHandle->Hwnd);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    MoveWindow(FHandle->Hwnd, left, top, width, height, TRUE);
}

// GetWindowRect answers in screen coordinates; the rectangle's two corners are mapped as two
// points into the parent's client area. With the client area's origin at (200, 150), a control at
// (210, 170) to (290, 195) becomes (10, 20) to (90, 45), so Width gives 80 and Height 25.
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
    // Reads the control's own style bit, so a shown control on a hidden form still counts as
    // visible; IsWindowVisible would ask the parents too.
    return GetWindowLongW(FHandle->Hwnd, GWL_STYLE) & WS_VISIBLE;
}

void TControl::SetEnabled(bool enabled) {
    HWND hwnd = FHandle->Hwnd;
    if (!enabled && GetFocus() == hwnd) {
        // Hand the focus on first: a disabled window with the focus leaves the keyboard dead.
        HWND form = GetParent(hwnd);
        // The search wraps round and can come back to this same control when there is no other tab
        // stop; the form takes the focus then.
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
    // The window uses the font handle without owning it, so the handle must outlast that use.
    SendMessageW(FHandle->Hwnd, WM_SETFONT, WPARAM(FontHandle(font)), TRUE);
}

void TControl::Invalidate() {
    InvalidateRect(FHandle->Hwnd, nullptr, FALSE);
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
    // The 1 is the repeat count, for a single press.
    PostMessageW(hwnd, WM_KEYDOWN, vk, 1);
    if (key == TKey::Space || key == TKey::Enter || key == TKey::Backspace)
        PostMessageW(hwnd, WM_CHAR,
                     key == TKey::Space   ? L' '
                     : key == TKey::Enter ? L'\r'
                                          : L'\b',
                     1);
    // The two top bits mark the key as down before and now being released.
    PostMessageW(hwnd, WM_KEYUP, vk, LPARAM(0xC0000001));
    Application().ProcessMessages();
}

void TControl::TypeText(const std::string& utf8) {
    HWND hwnd = FHandle->Hwnd;
    if (!IsWindowEnabled(hwnd))
        return;
    // One message for each UTF-16 unit: an é, two bytes in UTF-8, is one message, while a
    // character beyond U+FFFF goes as two surrogates in order.
    for (wchar_t c : Wide(utf8))
        PostMessageW(hwnd, WM_CHAR, c, 1);
    Application().ProcessMessages();
}

} // namespace Tk
