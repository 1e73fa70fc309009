// Text conversion, brushes, window icons and window classes.
#include "toolkit/win32/Win32.h"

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

} // namespace Tk::Win32Backend
