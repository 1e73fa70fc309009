// A DLL planted beside the program under the name of a system library it loads: loaded, it
// leaves the file that PLANTED_MARKER names, which a program that loads only the system's
// copy never makes.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    wchar_t path[MAX_PATH];
    if (reason == DLL_PROCESS_ATTACH &&
        GetEnvironmentVariableW(L"PLANTED_MARKER", path, MAX_PATH)) {
        HANDLE marker = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (marker != INVALID_HANDLE_VALUE)
            CloseHandle(marker);
    }
    return TRUE;
}
