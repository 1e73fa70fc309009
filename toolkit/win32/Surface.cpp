// The form's surface shown on a device context, and how its pixels (32 bits, top row first)
// are described to the system, as every picture handed to it is.
#include "toolkit/Surface.h"
#include "toolkit/win32/Win32.h"

#include <algorithm>
#include <cstdint>

namespace Tk::Win32Backend {

BITMAPINFO TopDownInfo(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// The surface is a top-down 32-bit DIB already; only its rows in the area are handed over,
// so that the rows' order never matters. One with nothing drawn on it yet is filled with its
// colour: no pixels to make and copy before the window first shows.
void ShowSurface(HDC dc, const TSurface& surface, const RECT& area, int x, int y) {
    const int left = std::max<int>(area.left, 0), top = std::max<int>(area.top, 0);
    const int right = std::min<int>(area.right, surface.Width());
    const int bottom = std::min<int>(area.bottom, surface.Height());
    if (left >= right || top >= bottom)
        return;
    if (TColor fill; surface.Uniform(fill)) {
        const RECT at{x + left - area.left, y + top - area.top, x + right - area.left,
                      y + bottom - area.top};
        FillRect(dc, &at, BrushHandle(fill));
        return;
    }
    const BITMAPINFO info = TopDownInfo(surface.Width(), bottom - top);
    const std::uint32_t* rows = surface.Bits() + std::size_t(top) * std::size_t(surface.Width());
    SetDIBitsToDevice(dc, x + left - area.left, y + top - area.top, DWORD(right - left),
                      DWORD(bottom - top), left, 0, 0, UINT(bottom - top), rows, &info,
                      DIB_RGB_COLORS);
}

} // namespace Tk::Win32Backend
