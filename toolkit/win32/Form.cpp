#include "toolkit/win32/Form.h"
#include "toolkit/Forms.h"
#include "toolkit/Surface.h"

#include <algorithm>

namespace Tk::Win32Backend {

namespace {

// A fixed form does not clip its controls out of its own painting: Wine erases every clipped
// control, one by one, before it maps the window, which made a window of some thirty
// buttons take much longer to appear (README, Benchmark). Nothing is lost: a form's update takes in
// the controls it covers, and they paint themselves over it after. A sizeable form clips them, so
// that dragging its frame does not paint over its text box first.
constexpr DWORD FixedStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD SizeableStyle = FixedStyle | WS_THICKFRAME | WS_CLIPCHILDREN;
constexpr UINT WM_RESTACK = WM_APP + 1;

const wchar_t* const FormClassName = L"TkForm";

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

// The window's dots per inch where the system has them per window (Windows 10), else the
// screen's.
int WindowDpi(HWND hwnd) {
    using TGetDpiForWindow = UINT(WINAPI*)(HWND);
    static const auto get = reinterpret_cast<TGetDpiForWindow>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (get)
        if (const UINT dpi = get(hwnd))
            return int(dpi);
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

BOOL CALLBACK RaiseTopmost(HWND hwnd, LPARAM) {
    constexpr UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    if (IsWindowVisible(hwnd) && (GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST)) {
        SetWindowPos(hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, flags);
        SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, flags);
    }
    return TRUE;
}

// Enter presses the focused button: keyboard navigation asks the form for its default one.
LRESULT DefaultButton(HWND form) {
    HWND focus = GetFocus();
    if (!focus || GetParent(focus) != form ||
        !(SendMessageW(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
        return 0;
    return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
}

// The outer size of a window with this client size: its frame, and a one-line menu bar.
SIZE OuterSize(int width, int height, DWORD style, DWORD exStyle, bool menu) {
    RECT outer{0, 0, width, height};
    AdjustWindowRectEx(&outer, style, menu, exStyle);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

} // namespace

// Made as the form is, with its caption, frame, stacking, opacity, menu bar and client size
// (the bar counted as one line, and the size set again where it wrapped): under Wine each
// change after is more calls to its server and to the X server, before the window can show.
TWin32Form::TWin32Form(TForm& form, const Native::TFormState& state) : FForm(form) {
    const wchar_t* name = WindowClass(FormClassName, Proc, CS_DBLCLKS);
    const DWORD style = state.Sizeable ? SizeableStyle : FixedStyle;
    const DWORD exStyle =
        (state.StayOnTop ? WS_EX_TOPMOST : 0) | (state.Alpha < 255 ? WS_EX_LAYERED : 0);
    HMENU menu = FMenu.Make(state.Menu, state.MenuDpi);
    const SIZE outer =
        OuterSize(state.ClientWidth, state.ClientHeight, style, exStyle, menu != nullptr);
    FHwnd = CreateWindowExW(exStyle, name, Wide(state.Caption).c_str(), style, CW_USEDEFAULT,
                            CW_USEDEFAULT, outer.cx, outer.cy, ApplicationWindow(), menu,
                            Instance(), this);
    FDpi = WindowDpi(FHwnd);
    if (state.Alpha < 255)
        SetLayeredWindowAttributes(FHwnd, 0, BYTE(state.Alpha), LWA_ALPHA);
    if (state.Icon)
        SetIcon(*state.Icon);
    SetClientSize(state.ClientWidth, state.ClientHeight);
}

TWin32Form::~TWin32Form() {
    SetWindowLongPtrW(FHwnd, GWLP_USERDATA, 0); // no messages reach the form from here on
    ::SetMenu(FHwnd, nullptr);
    DestroyWindow(FHwnd);
    if (FIcon)
        DestroyIcon(FIcon);
}

TWin32Form* TWin32Form::Of(HWND hwnd) {
    wchar_t name[16] = {};
    if (!hwnd || !GetClassNameW(hwnd, name, 16) || lstrcmpW(name, FormClassName) != 0)
        return nullptr;
    return reinterpret_cast<TWin32Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

TForm* FormOfWindow(HWND hwnd) {
    TWin32Form* window = hwnd ? TWin32Form::Of(GetAncestor(hwnd, GA_ROOT)) : nullptr;
    return window ? &window->Form() : nullptr;
}

HWND FormWindow(Native::TFormPeer& form) {
    return static_cast<TWin32Form&>(form).Hwnd();
}

const TSurface& SurfaceOf(Native::TFormPeer& form) {
    return Native::Events::Surface(static_cast<TWin32Form&>(form).Form());
}

LRESULT CALLBACK TWin32Form::Proc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(l);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, LONG_PTR(create->lpCreateParams));
    }
    auto* window = reinterpret_cast<TWin32Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!window)
        return DefWindowProcW(hwnd, message, w, l);
    if (message == WM_NCCREATE)
        window->FHwnd = hwnd;
    return window->Handle(message, w, l);
}

// A child's notifications go to the child's own peer, whatever kind of control it is.
LRESULT TWin32Form::Handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_COMMAND:
        if (TWin32Control* child = TWin32Control::Of(HWND(l)))
            child->Command(HIWORD(w));
        else if (!l && LOWORD(w) >= TMenuBar::FirstCommand)
            Native::Events::MenuChosen(FForm, int(LOWORD(w) - TMenuBar::FirstCommand));
        return 0;
    case DM_GETDEFID:
        return DefaultButton(FHwnd);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
        if (TWin32Control* child = TWin32Control::Of(HWND(l)))
            if (HBRUSH brush = child->Colour(HDC(w)))
                return LRESULT(brush);
        break;
    case WM_MEASUREITEM:
        if (TMenuBar::Measure(*reinterpret_cast<MEASUREITEMSTRUCT*>(l)))
            return TRUE;
        break;
    case WM_DRAWITEM: {
        const auto& draw = *reinterpret_cast<const DRAWITEMSTRUCT*>(l);
        if (TMenuBar::Draw(draw))
            return TRUE;
        if (TWin32Control* child = TWin32Control::Of(draw.hwndItem)) {
            child->DrawItem(draw);
            return TRUE;
        }
        break;
    }
    case WM_SIZE:
        Sized(w, LOWORD(l), HIWORD(l));
        break;
    case WM_GETMINMAXINFO: {
        // The system keeps a window within a little more than the screen, which cut the
        // client area and wrapped the menu bar: a form larger than its screen keeps its size,
        // its top left corner on the screen as the form places it.
        auto& limits = *reinterpret_cast<MINMAXINFO*>(l);
        limits.ptMaxTrackSize.x = std::max(limits.ptMaxTrackSize.x, FOuter.cx);
        limits.ptMaxTrackSize.y = std::max(limits.ptMaxTrackSize.y, FOuter.cy);
        return 0;
    }
    case WM_DPICHANGED:
        // The form sizes itself and its controls at the new scale; the window goes where the
        // system suggests, at the size that gives.
        FDpi = HIWORD(w);
        Native::Events::DpiChanged(FForm, FDpi);
        if (const auto* suggested = reinterpret_cast<const RECT*>(l))
            SetWindowPos(FHwnd, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    case WM_ACTIVATE:
        // Wine's X11 driver can stack a clicked window over the topmost ones on the screen
        // while its own order is right; placing them anew puts them back on top.
        if (LOWORD(w) != WA_INACTIVE && !StaysOnTop())
            PostMessageW(FHwnd, WM_RESTACK, 0, 0); // once the activation is done
        break;
    case WM_RESTACK:
        EnumThreadWindows(GetCurrentThreadId(), RaiseTopmost, 0);
        return 0;
    case WM_CLOSE:
        // The form decides; it may let this window go, so nothing of it is used after.
        Native::Events::CloseRequested(FForm);
        return 0;
    }
    return DefWindowProcW(FHwnd, message, w, l);
}

void TWin32Form::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(FHwnd, &paint);
    ShowSurface(dc, Native::Events::Surface(FForm), paint.rcPaint, paint.rcPaint.left,
                paint.rcPaint.top);
    EndPaint(FHwnd, &paint);
}

// A user's resize of a sizeable form; our own resizes and minimizing are not told.
void TWin32Form::Sized(WPARAM kind, int width, int height) {
    if (FSizing || !(GetWindowLongW(FHwnd, GWL_STYLE) & WS_THICKFRAME) || kind == SIZE_MINIMIZED ||
        !IsWindowVisible(FHwnd))
        return;
    Native::Events::Resized(FForm, width, height);
}

void TWin32Form::KeepClientSize(const RECT& client) {
    if (client.right || client.bottom)
        SetClientSize(client.right, client.bottom);
}

void TWin32Form::SetCaption(const std::string& caption) {
    SetWindowTextW(FHwnd, Wide(caption).c_str());
}

void TWin32Form::SetSizeable(bool sizeable) {
    RECT client;
    GetClientRect(FHwnd, &client);
    SetWindowLongW(FHwnd, GWL_STYLE, LONG(sizeable ? SizeableStyle : FixedStyle));
    FSizing = true;
    SetWindowPos(FHwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    FSizing = false;
    KeepClientSize(client);
}

void TWin32Form::SetStayOnTop(bool onTop) {
    SetWindowPos(FHwnd, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Layered only while not wholly opaque.
void TWin32Form::SetOpacity(int alpha) {
    const LONG style = GetWindowLongW(FHwnd, GWL_EXSTYLE);
    if (alpha >= 255) {
        if (style & WS_EX_LAYERED)
            SetWindowLongW(FHwnd, GWL_EXSTYLE, style & ~LONG(WS_EX_LAYERED));
        return;
    }
    if (!(style & WS_EX_LAYERED))
        SetWindowLongW(FHwnd, GWL_EXSTYLE, style | WS_EX_LAYERED);
    SetLayeredWindowAttributes(FHwnd, 0, BYTE(alpha), LWA_ALPHA);
}

void TWin32Form::SetIcon(const TBitmap& icon) {
    HICON old = FIcon;
    FIcon = MakeIcon(icon);
    SetWindowIcon(FHwnd, FIcon);
    if (old)
        DestroyIcon(old);
}

// The bar takes its height from the frame: the client area keeps its size.
void TWin32Form::SetMenu(const std::vector<Native::TMenuEntry>& entries, int dpi) {
    RECT client;
    GetClientRect(FHwnd, &client);
    if (FMenu.Handle())
        ::SetMenu(FHwnd, nullptr);
    ::SetMenu(FHwnd, FMenu.Make(entries, dpi));
    KeepClientSize(client);
}

int TWin32Form::Dpi() const {
    return FDpi;
}

// A client area of that size already (the system's own rectangle) is left as it is.
void TWin32Form::SetClientSize(int width, int height) {
    RECT client;
    GetClientRect(FHwnd, &client);
    if (client.right == width && client.bottom == height)
        return;
    const SIZE outer =
        OuterSize(width, height, DWORD(GetWindowLongW(FHwnd, GWL_STYLE)),
                  DWORD(GetWindowLongW(FHwnd, GWL_EXSTYLE)), FMenu.Handle() != nullptr);
    constexpr UINT flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    FSizing = true;
    FOuter = outer;
    SetWindowPos(FHwnd, nullptr, 0, 0, outer.cx, outer.cy, flags);
    // A menu bar that wraps onto more lines takes more height than the estimate.
    GetClientRect(FHwnd, &client);
    if (client.bottom != height || client.right != width) {
        FOuter = {outer.cx + width - client.right, outer.cy + height - client.bottom};
        SetWindowPos(FHwnd, nullptr, 0, 0, FOuter.cx, FOuter.cy, flags);
    }
    FSizing = false;
}

TRect TWin32Form::Frame() const {
    RECT r;
    GetWindowRect(FHwnd, &r);
    return {r.left, r.top, r.right, r.bottom};
}

// Win32 knows the frame at once: the window's rectangle around its client area.
bool TWin32Form::FrameExtents(TRect& extents) const {
    RECT outer, client;
    GetWindowRect(FHwnd, &outer);
    GetClientRect(FHwnd, &client);
    MapWindowPoints(FHwnd, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
    extents = {client.left - outer.left, client.top - outer.top, outer.right - client.right,
               outer.bottom - client.bottom};
    return true;
}

void TWin32Form::MoveFrameTo(int left, int top) {
    SetWindowPos(FHwnd, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A hidden window shows on top of its band and active; one already shown comes to the front.
// Not both: under Wine each is a round of calls to its server and the X server, and the
// first drawing waits for them.
void TWin32Form::Show() {
    if (IsWindowVisible(FHwnd))
        SetWindowPos(FHwnd, StaysOnTop() ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE);
    else
        ShowWindow(FHwnd, SW_SHOW);
    SetForegroundWindow(FHwnd);
}

void TWin32Form::Hide() {
    ShowWindow(FHwnd, SW_HIDE);
}

bool TWin32Form::Visible() const {
    return IsWindowVisible(FHwnd);
}

void TWin32Form::Activate() {
    SetForegroundWindow(FHwnd);
    SetActiveWindow(FHwnd);
}

bool TWin32Form::Active() const {
    return GetActiveWindow() == FHwnd;
}

// As F10 does: the menu bar's keyboard mode, its first entry lit.
void TWin32Form::OpenMenu() {
    if (FMenu.Handle())
        PostMessageW(FHwnd, WM_SYSCOMMAND, SC_KEYMENU, 0);
}

bool TWin32Form::StaysOnTop() const {
    return GetWindowLongW(FHwnd, GWL_EXSTYLE) & WS_EX_TOPMOST;
}

// Controls painted over the surface (labels) show it again there too.
void TWin32Form::InvalidateSurface(const TRect& area) {
    const RECT r{area.Left, area.Top, area.Right, area.Bottom};
    RedrawWindow(FHwnd, &r, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TWin32Form::Repaint() {
    RedrawWindow(FHwnd, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// What the window shows, children included: read through a device context that does not
// leave them out.
TBitmap TWin32Form::Snapshot() const {
    RedrawWindow(FHwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT client;
    GetClientRect(FHwnd, &client);
    const int width = client.right, height = client.bottom;
    const BITMAPINFO info = TopDownInfo(width, height);
    HDC window = GetDCEx(FHwnd, nullptr, DCX_CACHE);
    HDC memory = CreateCompatibleDC(window);
    void* bits = nullptr;
    HBITMAP copy = CreateDIBSection(window, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, copy);
    BitBlt(memory, 0, 0, width, height, window, 0, 0, SRCCOPY);
    GdiFlush();
    TBitmap bitmap = Bitmap(static_cast<const std::uint32_t*>(bits), width, height);
    SelectObject(memory, previous);
    DeleteObject(copy);
    DeleteDC(memory);
    ReleaseDC(FHwnd, window);
    return bitmap;
}

} // namespace Tk::Win32Backend
