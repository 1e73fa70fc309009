// The Win32 side of the program: the application window, the message loop and its timers.
#include "toolkit/Application.h"
#include "toolkit/win32/KeyMap.h"
#include "toolkit/win32/Win32.h"

#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace Tk::Win32Backend {

namespace {

// Nothing of the program calls what Runtime.cpp holds (the loader and the runtime do), and a
// file of a library that nothing refers to is left out of the program: this reference takes it
// in with this file.
__attribute__((used)) const void* const RuntimeTakenIn = &DrawStackGuardOnAttach;

HWND TheApplicationWindow = nullptr;
std::optional<TBitmap> ThePicture; // the program's icon, made when the window shows
HICON TheIcon = nullptr;
std::wstring TheTitle;

// The application window has no area of its own: its taskbar button hands the focus on to
// the first visible form, and closing it from the taskbar ends the program.
LRESULT CALLBACK ApplicationProc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_CLOSE:
        PostQuitMessage(0);
        return 0;
    case WM_SETFOCUS:
        for (HWND form = GetWindow(GetDesktopWindow(), GW_CHILD); form;
             form = GetWindow(form, GW_HWNDNEXT))
            if (GetWindow(form, GW_OWNER) == hwnd && IsWindowVisible(form)) {
                SetFocus(form);
                break;
            }
        return 0;
    }
    return DefWindowProcW(hwnd, message, w, l);
}

// Every key on a form goes to the form's platform-free half first; what it keeps is dropped.
// Then keyboard navigation of the form: Tab, arrows, Enter and Space on buttons.
bool Dispatch(MSG& message) {
    if (message.message == WM_QUIT)
        return false;
    if (TForm* form = FormOfWindow(message.hwnd)) {
        Native::TKeyPress press;
        if (KeyPressOf(message, press) && Native::Events::KeyPressed(*form, press))
            return true;
        HWND root = GetAncestor(message.hwnd, GA_ROOT);
        if (IsWindow(root) && message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST &&
            IsDialogMessageW(root, &message))
            return true;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

// Thread timers of the user-interface thread, found again by their id.
std::map<UINT_PTR, std::function<void()>> Timers;

void CALLBACK Fire(HWND, UINT, UINT_PTR id, DWORD) {
    const auto it = Timers.find(id);
    if (it == Timers.end())
        return;
    const std::function<void()> fire = it->second; // the timer may be stopped from it
    fire();
}

// The program's icon on the application window, made anew from the picture last given.
void GiveIcon() {
    if (!ThePicture)
        return;
    HICON old = TheIcon;
    TheIcon = MakeIcon(*ThePicture);
    SetWindowIcon(TheApplicationWindow, TheIcon);
    if (old)
        DestroyIcon(old);
}

// Shown with no size in the middle of the screen, for the taskbar button alone, and given
// its caption and icon then: under Wine each is more calls to its server and the X server
// (an icon is converted for it), which would hold the main form back.
void ShowApplicationWindow() {
    SetWindowTextW(TheApplicationWindow, TheTitle.c_str());
    GiveIcon();
    const TRect work = Native::WorkArea();
    SetWindowPos(TheApplicationWindow, nullptr, (work.Left + work.Right) / 2,
                 (work.Top + work.Bottom) / 2, 0, 0,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

} // namespace

HWND ApplicationWindow() {
    return TheApplicationWindow;
}

} // namespace Tk::Win32Backend

namespace Tk::Native {

using namespace Win32Backend;

bool Initialize(int&, char**, std::string& error) {
    if (TheApplicationWindow)
        return true;
    const wchar_t* name = WindowClass(L"TkApplication", ApplicationProc, 0);
    if (name)
        TheApplicationWindow = CreateWindowExW(0, name, TheTitle.c_str(),
                                               WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                               0, 0, 0, 0, nullptr, nullptr, Instance(), nullptr);
    if (!TheApplicationWindow) {
        error =
            "cannot create the program's windows (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    return true;
}

// A program without a console tells its start-up failure in a message box as well.
void ShowError(const std::string& message) {
    const TIdentity& identity = TApplication::Identity();
    std::fputs(identity.Line(message + "\n").c_str(), stderr);
    std::fflush(stderr);
    MessageBoxW(nullptr, Wide(message).c_str(), Wide(identity.Title).c_str(), MB_OK | MB_ICONERROR);
}

// A console is written to in UTF-16, a file or a pipe in UTF-8. A program started from a
// shortcut or Explorer has no stream at all: it shows the text in a message box.
void Tell(const std::string& text, bool error) {
    HANDLE stream = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    const bool open = stream && stream != INVALID_HANDLE_VALUE;
    DWORD mode = 0, written = 0;
    if (open && GetConsoleMode(stream, &mode)) {
        const std::wstring wide = Wide(text);
        WriteConsoleW(stream, wide.data(), DWORD(wide.size()), &written, nullptr);
    } else if (open && GetFileType(stream) != FILE_TYPE_UNKNOWN) {
        std::fputs(text.c_str(), error ? stderr : stdout);
        std::fflush(error ? stderr : stdout);
    } else {
        MessageBoxW(nullptr, Wide(text).c_str(), Wide(TApplication::Identity().Title).c_str(),
                    MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
    }
}

// The taskbar shows the application window's caption; the forms keep their own. Both are
// given to the window when it shows.
void SetTitle(const std::string& title) {
    TheTitle = Wide(title);
    if (TheApplicationWindow && IsWindowVisible(TheApplicationWindow))
        SetWindowTextW(TheApplicationWindow, TheTitle.c_str());
}

void SetIcon(const TBitmap& icon) {
    ThePicture = icon;
    if (TheApplicationWindow && IsWindowVisible(TheApplicationWindow))
        GiveIcon();
}

// The main form, just shown, paints first; the taskbar's window waits for that.
int RunLoop() {
    ProcessEvents();
    ShowApplicationWindow();
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        Dispatch(message);
    return message.message == WM_QUIT ? int(message.wParam) : 0;
}

void Quit(int code) {
    PostQuitMessage(code);
}

void ProcessEvents() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        if (!Dispatch(message)) {
            PostQuitMessage(int(message.wParam)); // left for the main loop
            break;
        }
}

void ProcessEventsFor(int milliseconds) {
    const ULONGLONG end = GetTickCount64() + ULONGLONG(milliseconds);
    for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, DWORD(end - now), QS_ALLINPUT);
        ProcessEvents();
    }
}

void Shutdown() {
    for (const auto& timer : Timers)
        KillTimer(nullptr, timer.first);
    Timers.clear();
    if (TheApplicationWindow)
        DestroyWindow(TheApplicationWindow);
    TheApplicationWindow = nullptr;
}

TRect WorkArea() {
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return {work.left, work.top, work.right, work.bottom};
}

TTimerId StartTimer(int milliseconds, std::function<void()> fire) {
    const UINT_PTR id = SetTimer(nullptr, 0, UINT(milliseconds), Fire);
    if (id)
        Timers[id] = std::move(fire);
    return TTimerId(id);
}

void StopTimer(TTimerId id) {
    KillTimer(nullptr, UINT_PTR(id));
    Timers.erase(UINT_PTR(id));
}

} // namespace Tk::Native
