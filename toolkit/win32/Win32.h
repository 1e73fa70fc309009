// The Win32 backend: the library's native calls made on USER32 and GDI32. Private to
// toolkit/win32. This header holds what its files share.
//
// What it implements: the application window, message loop, timers and message boxes where
// there is no console, in Application; the command line as wide strings in Arguments; the
// stack protector's canary, the libraries' search path and the end on an exception nothing
// caught in Runtime; forms as top-level windows owned by the application window, scaled by the
// screen's density, in Form; the peer base (child windows) in Control; buttons, static text,
// the read-only text box, and labels and the picture painted over the form's surface in
// StdCtrls; the owner-drawn menu bar in Menus; faces with the letters asked for and text
// metrics in Fonts; bitmaps as icons, and pixels back as bitmaps, in Bitmaps; keys by name,
// character and place in KeyMap; text, brushes, window icons and window classes in Win32.cpp;
// the form's surface shown on a device context in Surface. Each window is made from its peer's
// state value in one call (style, text, place, size; the font just after); what the system keeps of
// it is asked of the system, not copied. Screen readers read a window's text: the peers set it to
// the accessible name.
//
// What it leaves as a no-op, and why:
// - PlatformOptions: Windows programs take no options of the platform's.
// - The peer base's SetColor and SetAlignment: only the controls that paint a background or
//   align a text keep what they are sent of them, and paint from it.
// - SetAccessibleName on buttons: a button's window text is its caption, which is its name.
// - SelectAll: only a text box that takes typed text selects, and the program has none.
// - Button grids (MakeButtonGridPeer gives none): Windows turns a touch into the mouse's
//   messages, so that a finger clicks the button it lifts on, as the mouse does.
#pragma once

#include "toolkit/Control.h"
#include "toolkit/native/Native.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdint>
#include <string>

namespace Tk::Win32Backend {

std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);
std::string WindowText(HWND hwnd);
inline COLORREF ToWin(TColor c) {
    return RGB(c.R, c.G, c.B);
}

// One font handle per distinct font, kept for the life of the program; its face is the
// first of the named one and its stand-ins that is installed with the letters asked for.
HFONT FontHandle(const TFont& font);
// A memory device context of the screen's kind, kept: fonts are tried and texts measured on
// it, with no window's context to get (under Wine, a call to its server each time).
HDC TextDc();
// One solid brush per colour, kept likewise.
HBRUSH BrushHandle(TColor color);
// An icon made from a bitmap, its transparent colour left out (Bitmaps.cpp).
HICON MakeIcon(const TBitmap& bitmap);
// 32-bit pixels, top row first, as TopDownInfo describes them, as a bitmap (Bitmaps.cpp).
TBitmap Bitmap(const std::uint32_t* pixels, int width, int height);
// Gives a window its icon, for the title bar and the taskbar alike.
void SetWindowIcon(HWND hwnd, HICON icon);

HINSTANCE Instance();
// Registers a window class the first time it is asked for.
const wchar_t* WindowClass(const wchar_t* name, WNDPROC proc, UINT style);
// The hidden window that owns every form and stands for the program on the taskbar.
HWND ApplicationWindow();
// The form a window of ours belongs to, itself or through its parents; null for others.
TForm* FormOfWindow(HWND hwnd);

// Shows the rectangle of a form's surface on a device context at (x, y) (Surface.cpp).
void ShowSurface(HDC dc, const TSurface& surface, const RECT& area, int x, int y);
// How 32-bit pixels of that size, top row first, are described to the system (Surface.cpp).
BITMAPINFO TopDownInfo(int width, int height);

// A child window of a form: the form hands each one the notifications it sends, so that
// every kind of control answers its own (found by its window's handle).
// Each is made as its state says, in one call (under Wine, one round trip to its server).
class TWin32Control : public Native::TControlPeer {
  public:
    TWin32Control(Native::TFormPeer& form, const Native::TControlState& state,
                  const wchar_t* windowClass, DWORD style, DWORD exStyle = 0,
                  const std::string& text = {});
    ~TWin32Control() override;
    static TWin32Control* Of(HWND hwnd);
    HWND Hwnd() const { return FHwnd; }

    // WM_COMMAND from the window, by its notification code.
    virtual void Command(WORD) {}
    // WM_CTLCOLOR*: the brush to paint with, having set the colours on the DC; 0 for the
    // system's own.
    virtual HBRUSH Colour(HDC) { return nullptr; }
    // WM_DRAWITEM for an owner-drawn window.
    virtual void DrawItem(const DRAWITEMSTRUCT&) {}

    void SetBounds(const TRect& bounds) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetFont(const TFont& font) override;
    void SetText(const std::string& utf8) override;
    void SetColor(TColor) override {}
    void SetAlignment(TAlignment) override {}
    void SetAccessibleName(const std::string&) override {}
    void Invalidate() override;
    void SetFocus() override;
    bool Focused() const override;
    void PressKey(TKey key, bool repeat) override;
    void TypeText(const std::string& utf8) override;
    int SelectAll() override { return 0; }

  protected:
    // The window keys go to: the control, or its form while the control cannot take them.
    HWND KeyTarget() const;
    HWND FHwnd;
    HWND FForm;
    HFONT FFont;        // the font sent, which the window's text is drawn in
    TColor FTextColour; // its colour
};

// The form's window of a form peer.
HWND FormWindow(Native::TFormPeer& form);
const TSurface& SurfaceOf(Native::TFormPeer& form);

} // namespace Tk::Win32Backend

// Runtime.cpp's callback that draws the stack protector's canary as the program attaches.
extern "C" const PIMAGE_TLS_CALLBACK DrawStackGuardOnAttach;
