// Text conversion, brushes, window icons, window classes and the surface shown on a device
// context.
#include "toolkit/win32/Win32.h"
#include "toolkit/Surface.h"

#include <algorithm>
#include <map>

namespace Tk::Win32Backend {

std::wstring Wide(const std::string& utf8) {
    if (utf8.empty())
        return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring out(std::size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), out.data(), n);
    return out;
}

std::string Utf8(const std::wstring& wide) {
    if (wide.empty())
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string out(std::size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::string WindowText(HWND hwnd) {
    std::wstring text(std::size_t(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(hwnd, text.data(), int(text.size()))));
    return Utf8(text);
}

HBRUSH BrushHandle(TColor color) {
    static std::map<COLORREF, HBRUSH> brushes;
    const COLORREF key = ToWin(color);
    if (const auto it = brushes.find(key); it != brushes.end())
        return it->second;
    return brushes.emplace(key, CreateSolidBrush(key)).first->second;
}

// The big icon only: the system draws the title bar's small one from it, as it did from the
// same picture given as the small icon (under Wine each icon given is converted for the X
// server, twice the work for the same pixels).
void SetWindowIcon(HWND hwnd, HICON icon) {
    SendMessageW(hwnd, WM_SETICON, ICON_BIG, LPARAM(icon));
}

HINSTANCE Instance() {
    return GetModuleHandleW(nullptr);
}

const wchar_t* WindowClass(const wchar_t* name, WNDPROC proc, UINT style) {
    WNDCLASSEXW window{};
    if (GetClassInfoExW(Instance(), name, &window))
        return name;
    window.cbSize = sizeof window;
    window.style = style;
    window.lpfnWndProc = proc;
    window.hInstance = Instance();
    window.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window.lpszClassName = name;
    return RegisterClassExW(&window) ? name : nullptr;
}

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
