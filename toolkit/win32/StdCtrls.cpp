// Push buttons, static text and the rich-text box on Win32's own controls; labels and the
// picture painted over the form's surface.
#include "toolkit/win32/StdCtrls.h"
#include "toolkit/Forms.h"

#include <richedit.h>

namespace Tk::Win32Backend {

namespace {

// A library of the system's, from the system folder alone: never one of that name beside
// the program. By its full path where Windows 7 lacks the flag (without KB2533623).
HMODULE LoadSystemLibrary(const wchar_t* name) {
    if (HMODULE library = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32))
        return library;
    if (GetLastError() != ERROR_INVALID_PARAMETER)
        return nullptr;
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    const std::wstring path = std::wstring(folder, length) + L"\\" + name;
    return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

// The rich-text box's window class, loaded when the first box is made (a form that
// holds one may be made only when first shown); the plain edit box where the library is missing.
const wchar_t* RichEditClass() {
    static const bool loaded = LoadSystemLibrary(L"Msftedit.dll") != nullptr;
    return loaded ? MSFTEDIT_CLASS : L"EDIT";
}

} // namespace

// Made with its caption: under Wine setting it after is one more call to its server, for
// each of a form's many buttons.
TWin32Button::TWin32Button(TButton& button, Native::TFormPeer& form,
                           const Native::TControlState& state)
    : TWin32Control(form, state, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, state.Text),
      FButton(button), FColor(state.Color) {}

void TWin32Button::SetColor(TColor color) {
    FColor = color;
    Invalidate();
}

void TWin32Button::Command(WORD code) {
    if (code == BN_CLICKED)
        Native::Events::Clicked(FButton);
}

// The corners around the button's face take the form's colour.
HBRUSH TWin32Button::Colour(HDC dc) {
    SetTextColor(dc, ToWin(FTextColour));
    SetBkColor(dc, ToWin(FColor));
    return BrushHandle(FColor);
}

TWin32StaticText::TWin32StaticText(Native::TFormPeer& form, const Native::TControlState& state)
    : TWin32Control(form, state, L"STATIC", SS_OWNERDRAW, 0, state.AccessibleName),
      FCaption(Wide(state.Text)), FColor(state.Color), FAlignment(state.Alignment) {}

void TWin32StaticText::SetText(const std::string& caption) {
    FCaption = Wide(caption);
    Invalidate();
}

void TWin32StaticText::SetColor(TColor color) {
    FColor = color;
    Invalidate();
}

void TWin32StaticText::SetAlignment(TAlignment alignment) {
    FAlignment = alignment;
    Invalidate();
}

void TWin32StaticText::DrawItem(const DRAWITEMSTRUCT& draw) {
    RECT area = draw.rcItem;
    FillRect(draw.hDC, &area, BrushHandle(FColor));
    const HGDIOBJ previous = SelectObject(draw.hDC, FFont); // at the form's scale
    SetBkMode(draw.hDC, TRANSPARENT);
    SetTextColor(draw.hDC, ToWin(FTextColour));
    const UINT align = FAlignment == TAlignment::Center         ? DT_CENTER
                       : FAlignment == TAlignment::RightJustify ? DT_RIGHT
                                                                : DT_LEFT;
    DrawTextW(draw.hDC, FCaption.c_str(), int(FCaption.size()), &area,
              align | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(draw.hDC, previous);
}

// A new box is editable: only read-only is sent.
TWin32RichEdit::TWin32RichEdit(TRichEdit& edit, Native::TFormPeer& form,
                               const Native::TControlState& state)
    : TWin32Control(form, state, RichEditClass(),
                    ES_MULTILINE | ES_AUTOVSCROLL | (state.TabStop ? WS_TABSTOP : 0)),
      FEdit(edit) {
    SendMessageW(FHwnd, EM_SETEVENTMASK, 0, ENM_CHANGE);
    if (state.ReadOnly)
        SetReadOnly(true);
    SetColor(state.Color);
    SetText(state.Text);
}

void TWin32RichEdit::SetReadOnly(bool readOnly) {
    SendMessageW(FHwnd, EM_SETREADONLY, readOnly, 0);
}

void TWin32RichEdit::SetTabStop(bool tabStop) {
    const LONG style = GetWindowLongW(FHwnd, GWL_STYLE);
    SetWindowLongW(FHwnd, GWL_STYLE, tabStop ? style | WS_TABSTOP : style & ~LONG(WS_TABSTOP));
}

void TWin32RichEdit::SetFont(const TFont& font) {
    TWin32Control::SetFont(font);
    SetTextColour();
}

void TWin32RichEdit::SetText(const std::string& text) {
    std::string lines;
    for (char c : text)
        lines += c == '\n' ? std::string("\r\n") : std::string(1, c);
    FSetting = true;
    SetWindowTextW(FHwnd, Wide(lines).c_str());
    FSetting = false;
    SetTextColour();
}

void TWin32RichEdit::SetColor(TColor color) {
    SendMessageW(FHwnd, EM_SETBKGNDCOLOR, 0, LPARAM(ToWin(color)));
}

void TWin32RichEdit::Command(WORD code) {
    if (code == EN_CHANGE && !FSetting)
        Native::Events::TextEdited(FEdit, WindowText(FHwnd));
}

// A user selects with the mouse or the keyboard, neither of which reaches a disabled box.
int TWin32RichEdit::SelectAll() {
    if (!IsWindowEnabled(FHwnd))
        return 0;
    SendMessageW(FHwnd, EM_SETSEL, 0, -1);
    CHARRANGE range{};
    SendMessageW(FHwnd, EM_EXGETSEL, 0, LPARAM(&range));
    return int(range.cpMax - range.cpMin);
}

void TWin32RichEdit::SetTextColour() {
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR;
    format.crTextColor = ToWin(FTextColour);
    SendMessageW(FHwnd, EM_SETCHARFORMAT, SCF_ALL, LPARAM(&format));
}

TPaintedWindow::TPaintedWindow(Native::TFormPeer& form, const Native::TControlState& state)
    : TWin32Control(form, state, WindowClass(L"TkPainted", Proc, 0), 0, 0, state.AccessibleName),
      FSurface(SurfaceOf(form)) {}

void TPaintedWindow::PaintSurface(HDC dc, const RECT& area) {
    RECT bounds;
    GetWindowRect(FHwnd, &bounds);
    MapWindowPoints(HWND_DESKTOP, FForm, reinterpret_cast<POINT*>(&bounds), 2);
    const RECT under{bounds.left + area.left, bounds.top + area.top, bounds.left + area.right,
                     bounds.top + area.bottom};
    ShowSurface(dc, FSurface, under, area.left, area.top);
}

LRESULT CALLBACK TPaintedWindow::Proc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_PAINT:
        if (auto* window = static_cast<TPaintedWindow*>(TWin32Control::Of(hwnd))) {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hwnd, &paint);
            RECT client;
            GetClientRect(hwnd, &client);
            window->Paint(dc, client);
            EndPaint(hwnd, &paint);
            return 0;
        }
        break;
    case WM_ERASEBKGND:
        return 1;
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    }
    return DefWindowProcW(hwnd, message, w, l);
}

TWin32Label::TWin32Label(Native::TFormPeer& form, const Native::TControlState& state)
    : TPaintedWindow(form, state), FCaption(Wide(state.Text)), FColor(state.Color),
      FOrigin(state.TextOrigin) {}

// The system does not repaint a window of ours for its font.
void TWin32Label::SetFont(const TFont& font) {
    TWin32Control::SetFont(font);
    Invalidate();
}

void TWin32Label::SetText(const std::string& caption) {
    FCaption = Wide(caption);
    Invalidate();
}

void TWin32Label::SetColor(TColor color) {
    FColor = color;
    Invalidate();
}

void TWin32Label::SetTextOrigin(const Native::TTextOrigin& origin) {
    FOrigin = origin;
    Invalidate();
}

void TWin32Label::Paint(HDC dc, const RECT& area) {
    FillRect(dc, &area, BrushHandle(FColor));
    const HGDIOBJ previous = SelectObject(dc, FFont); // at the form's scale
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ToWin(FTextColour));
    SetTextAlign(dc, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
    TextOutW(dc, FOrigin.X, FOrigin.Baseline, FCaption.c_str(), int(FCaption.size()));
    SelectObject(dc, previous);
}

} // namespace Tk::Win32Backend
