// Forms on Win32: a top-level window whose client area shows its backing image beneath the
// child controls.
#include "toolkit/Forms.h"
#include "Native.h"
#include "toolkit/Application.h"
#include "toolkit/Menus.h"
#include "toolkit/StdCtrls.h"

#include <algorithm>

namespace Tk {

namespace {

// Clipping the children keeps the blit in Paint from drawing over the controls. SizeableStyle
// inherits it.
constexpr DWORD FixedStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD SizeableStyle = FixedStyle | WS_THICKFRAME;

// Gives null until FormProc has stored the pointer on WM_NCCREATE, so callers must check it.
TForm* FormOf(HWND hwnd) {
    return reinterpret_cast<TForm*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

// Does nothing on a surface with no device context, so it can be called on a fresh or an already
// freed one.
void FreeSurface(TSurface& surface) {
    if (!surface.Dc)
        return;
    // A bitmap can't be deleted while it is selected into a device context, so the previous one
    // goes back in first.
    SelectObject(surface.Dc, surface.Previous);
    DeleteObject(surface.Bitmap);
    DeleteDC(surface.Dc);
    // Window survives the reset: MakeSurface frees and refills the same struct on each resize, and
    // the surface still belongs to that window.
    surface = TSurface{nullptr, nullptr, nullptr, nullptr, 0, 0, surface.Window};
}

// Replaces the surface's image with a new one filled with the colour. Whatever was drawn on the
// old image is lost, so callers have to draw again after a change of size.
void MakeSurface(TSurface& surface, int width, int height, TColor color) {
    FreeSurface(surface);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows run top-down. With 32 bits a pixel there is no row padding
    // either, so pixel (x, y) is Bits[y * Width + x], as Snapshot relies on.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    surface.Dc = CreateCompatibleDC(screen);
    void* bits = nullptr;
    surface.Bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    surface.Bits = static_cast<std::uint32_t*>(bits);
    // The bitmap selected by default is kept so that FreeSurface can put it back.
    surface.Previous = SelectObject(surface.Dc, surface.Bitmap);
    surface.Width = width;
    surface.Height = height;
    RECT all{0, 0, width, height};
    FillRect(surface.Dc, &all, BrushHandle(color));
}

// The form's own handling of the messages its controls and menu send it.
LRESULT Command(TForm& form, WPARAM w, LPARAM l) {
    if (l) { // from a control
        if (HIWORD(w) == BN_CLICKED) {
            auto* control = reinterpret_cast<TControl*>(GetWindowLongPtrW(HWND(l), GWLP_USERDATA));
            auto* button = static_cast<TButton*>(control); // only buttons send BN_CLICKED
            if (button && button->OnClick)
                button->OnClick(button);
        }
        return 0;
    }
    // Menu ids count up from FirstCommand in the order of Commands: FirstCommand + 2 clicks
    // commands[2]. Ids outside that range are ignored.
    const std::size_t id = LOWORD(w);
    const auto& commands = form.Handle().Commands;
    if (id >= FirstCommand && id < FirstCommand + commands.size())
        commands[id - FirstCommand]->Click();
    return 0;
}

// Enter presses the focused button: keyboard navigation asks the form for its default one.
LRESULT DefaultButton(HWND form) {
    HWND focus = GetFocus();
    // Only a direct child of the form that reports itself as a push button counts. Otherwise the
    // answer is 0, meaning there is no default button.
    if (!focus || GetParent(focus) != form ||
        !(SendMessageW(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
        return 0;
    // The low word carries the button's id and the high word the flag that says the id is valid.
    return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
}

// A control with its own background keeps it, and the others take the form's colour so that they
// blend in with it. A window with no TControl stored also gets the form's colour, and its text
// colour is left alone.
LRESULT ControlColour(TForm& form, HDC dc, HWND control) {
    auto* handle = reinterpret_cast<TControl*>(GetWindowLongPtrW(control, GWLP_USERDATA));
    const TColor back =
        handle && handle->Handle().OwnBackground ? handle->Handle().Background : form.Color();
    if (handle)
        SetTextColor(dc, ToWin(handle->Font().Color));
    // The text background and the returned brush must be the same colour, or the text would sit in
    // a box of another shade.
    SetBkColor(dc, ToWin(back));
    return LRESULT(BrushHandle(back));
}

constexpr UINT WM_RESTACK = WM_APP + 1;

// Called for each top-level window of the thread. A visible topmost window is taken out of the
// topmost band and put back, which really moves it in the stacking order; SWP_NOACTIVATE leaves
// activation with the window the user clicked.
BOOL CALLBACK RaiseTopmost(HWND hwnd, LPARAM) {
    constexpr UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    if (IsWindowVisible(hwnd) && (GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST)) {
        SetWindowPos(hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, flags);
        SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, flags);
    }
    // TRUE carries the enumeration on to the next window.
    return TRUE;
}

void Paint(TForm& form, HWND hwnd) {
    PAINTSTRUCT paint;
    // BeginPaint also marks the area as painted; without it Windows would keep sending WM_PAINT.
    // Its device context is clipped to the area that needs painting, so blitting the whole surface
    // changes only that part.
    HDC dc = BeginPaint(hwnd, &paint);
    const TSurface& surface = form.Handle().Surface;
    BitBlt(dc, 0, 0, surface.Width, surface.Height, surface.Dc, 0, 0, SRCCOPY);
    EndPaint(hwnd, &paint);
}

} // namespace

LRESULT CALLBACK FormProc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    // CreateWindowExW passes the TForm along in lpCreateParams. Storing it here lets later
    // messages find their form; those that come earlier get the default handling. The form's
    // constructor is still running at this point, so handlers can't rely on FHandle->Hwnd and use
    // the hwnd argument instead.
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(l);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, LONG_PTR(create->lpCreateParams));
    }
    TForm* form = FormOf(hwnd);
    if (!form)
        return DefWindowProcW(hwnd, message, w, l);
    switch (message) {
    case WM_PAINT:
        Paint(*form, hwnd);
        return 0;
    // Claims the background is erased, as WM_PAINT covers it with the surface; a real erase first
    // would flicker.
    case WM_ERASEBKGND:
        return 1;
    case WM_COMMAND:
        return Command(*form, w, l);
    case DM_GETDEFID:
        return DefaultButton(hwnd);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return ControlColour(*form, HDC(w), HWND(l));
    // Measuring and drawing requests that aren't for one of our menu items fall through to the
    // default handling.
    case WM_MEASUREITEM:
        if (MeasureMenuItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(l)))
            return TRUE;
        break;
    case WM_DRAWITEM:
        if (DrawMenuItem(*reinterpret_cast<DRAWITEMSTRUCT*>(l)))
            return TRUE;
        break;
    case WM_ACTIVATE:
        // Wine's X11 driver can stack a clicked window over the topmost ones on the screen
        // while its own order is right; placing them anew puts them back on top.
        if (LOWORD(w) != WA_INACTIVE && form->FormStyle() != TFormStyle::StayOnTop)
            PostMessageW(hwnd, WM_RESTACK, 0, 0); // once the activation is done
        break;
    case WM_RESTACK:
        EnumThreadWindows(GetCurrentThreadId(), RaiseTopmost, 0);
        return 0;
    // Handled without DefWindowProcW, which would destroy the window. The window has to last as
    // long as its TForm, whose destructor destroys it.
    case WM_CLOSE:
        if (form == Application().MainForm())
            Application().Terminate(); // closing the main form ends the program
        else
            ShowWindow(hwnd, SW_HIDE); // any other form is only hidden
        return 0;
    }
    return DefWindowProcW(hwnd, message, w, l);
}

// Creates the window at a provisional size, then lets SetClientSize fit the frame around a 200 by
// 100 client area and make the first backing image. Until that last call the surface has no device
// context to draw on.
TForm::TForm(const TFont& font) : FHandle(std::make_unique<TFormHandle>()), FFont(font) {
    FormClass();
    FHandle->Hwnd = CreateWindowExW(0, FormClass(), L"", FixedStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                    200, 100, ApplicationWindow(), nullptr, Instance(), this);
    FHandle->Surface.Window = FHandle->Hwnd;
    if (HICON icon = ApplicationIcon()) {
        SendMessageW(FHandle->Hwnd, WM_SETICON, ICON_BIG, LPARAM(icon));
        SendMessageW(FHandle->Hwnd, WM_SETICON, ICON_SMALL, LPARAM(icon));
    }
    FCanvas = std::make_unique<TCanvas>(FHandle->Surface);
    SetClientSize(200, 100);
}

TForm::~TForm() {
    // Destroying the window sends it messages at once, and FormProc still passes them to this
    // form, so the window goes before the surface and the icons those handlers may use.
    DestroyWindow(FHandle->Hwnd);
    if (FHandle->Menu)
        DestroyMenu(FHandle->Menu);
    // The icons shown in menu items belong to the form's menu data and are released one by one.
    for (const auto& data : FHandle->MenuData)
        if (data->Icon)
            DestroyIcon(data->Icon);
    if (FHandle->Icon)
        DestroyIcon(FHandle->Icon);
    FreeSurface(FHandle->Surface);
}

void TForm::SetCaption(const std::string& caption) {
    SetWindowTextW(FHandle->Hwnd, Wide(caption).c_str());
}

std::string TForm::Caption() const {
    // GetWindowTextW needs room for the terminating null, and the resize after it cuts the string
    // to what was copied: a caption of 4 characters gets a buffer of 5 and ends up with length 4.
    std::wstring text(std::size_t(GetWindowTextLengthW(FHandle->Hwnd)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(FHandle->Hwnd, text.data(), int(text.size()))));
    return Utf8(text);
}

// Sizes the window so that its client area is width by height, then replaces the backing image
// with one of that size. The image is blank afterwards, in the form's colour.
void TForm::SetClientSize(int width, int height) {
    HWND hwnd = FHandle->Hwnd;
    const DWORD style = DWORD(GetWindowLongW(hwnd, GWL_STYLE));
    const DWORD exStyle = DWORD(GetWindowLongW(hwnd, GWL_EXSTYLE));
    // AdjustWindowRectEx grows the rectangle outwards, so left and top turn negative and the outer
    // size is the difference of the edges, not right and bottom alone.
    RECT outer{0, 0, width, height};
    AdjustWindowRectEx(&outer, style, FHandle->Menu != nullptr, exStyle);
    SetWindowPos(hwnd, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A menu bar that wraps onto more lines takes more height than the estimate.
    RECT client;
    GetClientRect(hwnd, &client);
    // The shortfall is added to the first outer size. If 300 was asked for and a second menu line
    // leaves 280, the window is made 300 - 280 = 20 taller.
    if (client.bottom != height || client.right != width)
        SetWindowPos(hwnd, nullptr, 0, 0, outer.right - outer.left + width - client.right,
                     outer.bottom - outer.top + height - client.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    MakeSurface(FHandle->Surface, width, height, FColor);
    InvalidateRect(hwnd, nullptr, FALSE);
}

int TForm::ClientWidth() const {
    RECT r;
    GetClientRect(FHandle->Hwnd, &r);
    // A client rectangle starts at 0, 0, so its right edge is the width, and likewise its bottom
    // edge the height.
    return r.right;
}

int TForm::ClientHeight() const {
    RECT r;
    GetClientRect(FHandle->Hwnd, &r);
    return r.bottom;
}

// Takes the size with the frame included, unlike SetClientSize. The image is made at least as
// large as the primary screen: a 400 by 300 window on a 1920 by 1080 screen gets a 1920 by 1080
// image. Earlier drawing is lost.
void TForm::SetOuterSize(int width, int height) {
    SetWindowPos(FHandle->Hwnd, nullptr, 0, 0, width, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The backing image covers the largest client area the frame can give.
    MakeSurface(FHandle->Surface, std::max(width, GetSystemMetrics(SM_CXSCREEN)),
                std::max(height, GetSystemMetrics(SM_CYSCREEN)), FColor);
}

// In screen coordinates, with the frame, caption and menu bar included.
static RECT OuterRect(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return r;
}

int TForm::Width() const {
    return OuterRect(FHandle->Hwnd).right - OuterRect(FHandle->Hwnd).left;
}
int TForm::Height() const {
    return OuterRect(FHandle->Hwnd).bottom - OuterRect(FHandle->Hwnd).top;
}
int TForm::Left() const {
    return OuterRect(FHandle->Hwnd).left;
}
int TForm::Top() const {
    return OuterRect(FHandle->Hwnd).top;
}

void TForm::SetBorderStyle(TBorderStyle style) {
    // Any style other than Single gets the sizeable frame.
    FHandle->Fixed = style == TBorderStyle::Single;
    SetWindowLongW(FHandle->Hwnd, GWL_STYLE, LONG(FHandle->Fixed ? FixedStyle : SizeableStyle));
    // Windows caches the frame, so a new GWL_STYLE takes effect only once SWP_FRAMECHANGED makes
    // it work out the frame again.
    SetWindowPos(FHandle->Hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    SetClientSize(FHandle->Surface.Width, FHandle->Surface.Height);
}

void TForm::SetFormStyle(TFormStyle style) {
    // Remembered because Show needs it to put the window back in the right band.
    FFormStyle = style;
    SetWindowPos(FHandle->Hwnd, style == TFormStyle::StayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0,
                 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Fills the whole backing image, so anything drawn on it is wiped. FColor is kept as the fill for
// images made later.
void TForm::SetColor(TColor color) {
    FColor = color;
    TSurface& surface = FHandle->Surface;
    RECT all{0, 0, surface.Width, surface.Height};
    FillRect(surface.Dc, &all, BrushHandle(color));
    InvalidateRect(FHandle->Hwnd, nullptr, TRUE);
}

void TForm::SetAlphaBlend(int value) {
    FAlpha = value;
    HWND hwnd = FHandle->Hwnd;
    // The layered style has to be set first, or SetLayeredWindowAttributes fails. Opacity runs
    // from 0, invisible, to 255, opaque; the cast to BYTE keeps only the low 8 bits, so larger
    // values wrap round.
    SetWindowLongW(hwnd, GWL_EXSTYLE, GetWindowLongW(hwnd, GWL_EXSTYLE) | WS_EX_LAYERED);
    SetLayeredWindowAttributes(hwnd, 0, BYTE(value), LWA_ALPHA);
}

void TForm::SetIcon(const TBitmap& icon) {
    if (FHandle->Icon)
        DestroyIcon(FHandle->Icon);
    // The form owns this icon: WM_SETICON only lends it to the window, so it has to exist for as
    // long as the window shows it.
    FHandle->Icon = MakeIcon(icon);
    SendMessageW(FHandle->Hwnd, WM_SETICON, ICON_BIG, LPARAM(FHandle->Icon));
    SendMessageW(FHandle->Hwnd, WM_SETICON, ICON_SMALL, LPARAM(FHandle->Icon));
}

void TForm::SetMenu(TMainMenu* menu) {
    // Set before MakeMenuBar, which is given only the form.
    FMenu = menu;
    HMENU old = FHandle->Menu;
    FHandle->Menu = menu ? MakeMenuBar(*this) : nullptr;
    ::SetMenu(FHandle->Hwnd, FHandle->Menu);
    // The old bar is destroyed only after the window has been given the new one, or none when menu
    // is null, so the window never holds a dead handle.
    if (old)
        DestroyMenu(old);
}

void TForm::Show() {
    HWND hwnd = FHandle->Hwnd;
    // Centres the form in the work area, which leaves out the taskbar, on the first showing only;
    // later ones keep the place the user moved it to. With a work area of 1920 by 1040 and a 400
    // by 300 window, that is left 760 and top 370.
    if (!FHandle->Centred) {
        FHandle->Centred = true;
        RECT work;
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        SetWindowPos(hwnd, nullptr, work.left + (work.right - work.left - Width()) / 2,
                     work.top + (work.bottom - work.top - Height()) / 2, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(hwnd, SW_SHOW);
    // ShowWindow doesn't raise a window that is already visible, so it is brought to the front of
    // its band here.
    SetWindowPos(hwnd, FFormStyle == TFormStyle::StayOnTop ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(hwnd);
}

void TForm::Hide() {
    ShowWindow(FHandle->Hwnd, SW_HIDE);
}
bool TForm::Visible() const {
    return IsWindowVisible(FHandle->Hwnd);
}

void TForm::SetFocus() {
    SetForegroundWindow(FHandle->Hwnd);
    SetActiveWindow(FHandle->Hwnd);
}

bool TForm::Active() const {
    return GetActiveWindow() == FHandle->Hwnd;
}
void TForm::Close() {
    // Goes through FormProc's WM_CLOSE, just as the caption's close button does, and returns once
    // that has been handled.
    SendMessageW(FHandle->Hwnd, WM_CLOSE, 0, 0);
}

void TForm::Repaint() {
    // RDW_UPDATENOW paints the form and its children before the call returns, without waiting for
    // the message loop.
    RedrawWindow(FHandle->Hwnd, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

TBitmap TForm::Snapshot() const {
    const int width = ClientWidth(), height = ClientHeight();
    TSurface copy;
    MakeSurface(copy, width, height, clBlack);
    // Carries out any pending painting first, so that the copy doesn't catch stale pixels.
    UpdateWindow(FHandle->Hwnd);
    HDC dc = GetDC(FHandle->Hwnd);
    BitBlt(copy.Dc, 0, 0, width, height, dc, 0, 0, SRCCOPY);
    ReleaseDC(FHandle->Hwnd, dc);
    TBitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A pixel holds red, green and blue from the high byte down: 0x00336699 gives red
            // 0x33, green 0x66 and blue 0x99. The casts drop the higher bits.
            const std::uint32_t p = copy.Bits[y * width + x];
            bitmap.At(x, y) = TColor{std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)};
        }
    FreeSurface(copy);
    return bitmap;
}

} // namespace Tk
