// What the Win32 backend keeps behind each toolkit object. Private to toolkit/win32.
#pragma once

#include "toolkit/Graphics.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace Tk {

class TForm;
class TMenuItem;

std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);
inline COLORREF ToWin(TColor c) {
    return RGB(c.R, c.G, c.B);
}

// One font handle per distinct font, kept for the life of the program.
HFONT FontHandle(const TFont& font);
// One solid brush per colour, kept likewise.
HBRUSH BrushHandle(TColor color);
// An icon made from a bitmap, its transparent colour left out.
HICON MakeIcon(const TBitmap& bitmap);

// The window classes of forms and labels, registered once.
const wchar_t* FormClass();
const wchar_t* LabelClass();
HINSTANCE Instance();
// The hidden window that owns every form and stands for the program on the taskbar.
HWND ApplicationWindow();
// The icon forms show until given their own; none until the program sets one.
HICON& ApplicationIcon();

struct TControlHandle {
    HWND Hwnd = nullptr;
    TColor Background = {};
    bool OwnBackground = false;
};

// A child window of the form's, of the given class, with a control id of its own.
std::unique_ptr<TControlHandle> MakeControl(TForm& owner, const wchar_t* windowClass, DWORD style,
                                            DWORD exStyle);

// The backing image of a form's client area: a 32-bit top-down DIB in a memory DC.
struct TSurface {
    HDC Dc = nullptr;
    HBITMAP Bitmap = nullptr;
    HGDIOBJ Previous = nullptr;
    std::uint32_t* Bits = nullptr;
    int Width = 0, Height = 0;
    HWND Window = nullptr;
};

// What an owner-drawn menu item shows.
struct TMenuData {
    TMenuItem* Item = nullptr;
    HICON Icon = nullptr;
    bool OnBar = false;
};

struct TFormHandle {
    HWND Hwnd = nullptr;
    TSurface Surface;
    HMENU Menu = nullptr;
    HICON Icon = nullptr;
    std::vector<TMenuItem*> Commands; // menu command FirstCommand + i -> item i
    std::vector<std::unique_ptr<TMenuData>> MenuData;
    bool Fixed = true;
    bool Centred = false;
};

// Menu commands start above the ids keyboard navigation sends (IDOK, IDCANCEL).
constexpr UINT_PTR FirstCommand = 100;

struct TTimerHandle {
    UINT_PTR Id = 0;
};

// Builds a form's menu bar with owner-drawn items that show their icons.
HMENU MakeMenuBar(TForm& form);
bool MeasureMenuItem(MEASUREITEMSTRUCT& item);
bool DrawMenuItem(const DRAWITEMSTRUCT& item);

} // namespace Tk
