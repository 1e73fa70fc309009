// Stands in for Windows telling a window that it is now on a screen of another density, as
// when it is dragged to another monitor (Wine has one screen). No place is suggested: a
// rectangle does not cross from one process to another. Usage: dpi-changed TITLE_PART DPI
#define NOMINMAX
#include <windows.h>

#include <cstdlib>
#include <cwchar>

namespace {
const wchar_t* Part;
HWND Found;

BOOL CALLBACK Match(HWND hwnd, LPARAM) {
    wchar_t name[16], title[256];
    if (GetClassNameW(hwnd, name, 16) && std::wcscmp(name, L"TkForm") == 0 &&
        GetWindowTextW(hwnd, title, 256) && std::wcsstr(title, Part)) {
        Found = hwnd;
        return FALSE;
    }
    return TRUE;
}
} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3)
        return 2;
    Part = argv[1];
    EnumWindows(Match, 0);
    if (!Found)
        return 1;
    const int dpi = std::wcstol(argv[2], nullptr, 10);
    SendMessageW(Found, 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(dpi, dpi), 0);
    return 0;
}
