// The Win32 side of the application object: window classes, the message loop.
#include "toolkit/Application.h"
#include "Native.h"

namespace Tk {

LRESULT CALLBACK FormProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK LabelProc(HWND, UINT, WPARAM, LPARAM);

HINSTANCE Instance() {
    return GetModuleHandleW(nullptr);
}

static const wchar_t* Register(const wchar_t* name, WNDPROC proc, UINT style) {
    WNDCLASSEXW window{};
    window.cbSize = sizeof window;
    window.style = style;
    window.lpfnWndProc = proc;
    window.hInstance = Instance();
    window.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window.lpszClassName = name;
    RegisterClassExW(&window);
    return name;
}

const wchar_t* FormClass() {
    static const wchar_t* name = Register(L"TkForm", FormProc, CS_DBLCLKS);
    return name;
}

const wchar_t* LabelClass() {
    static const wchar_t* name = Register(L"TkLabel", LabelProc, CS_HREDRAW | CS_VREDRAW);
    return name;
}

// The application window has no area of its own: its taskbar button hands the focus on to
// the main form, and closing it from the taskbar ends the program.
static LRESULT CALLBACK ApplicationProc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_CLOSE:
        Application().Terminate();
        return 0;
    case WM_SETFOCUS:
        if (TForm* main = Application().MainForm(); main && main->Visible())
            SetFocus(main->Handle().Hwnd);
        return 0;
    }
    return DefWindowProcW(hwnd, message, w, l);
}

HWND ApplicationWindow() {
    static HWND window = [] {
        const wchar_t* name = Register(L"TkApplication", ApplicationProc, 0);
        return CreateWindowExW(0, name, L"", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0,
                               0, 0, 0, nullptr, nullptr, Instance(), nullptr);
    }();
    return window;
}

HICON& ApplicationIcon() {
    static HICON icon = nullptr;
    return icon;
}

void TApplication::SetIcon(const TBitmap& icon) {
    if (ApplicationIcon())
        DestroyIcon(ApplicationIcon());
    ApplicationIcon() = MakeIcon(icon);
    SendMessageW(ApplicationWindow(), WM_SETICON, ICON_BIG, LPARAM(ApplicationIcon()));
    SendMessageW(ApplicationWindow(), WM_SETICON, ICON_SMALL, LPARAM(ApplicationIcon()));
}

void TApplication::Initialize() {
    LoadLibraryW(L"Msftedit.dll"); // the rich-text box's window class
    FormClass();
    LabelClass();
    ApplicationWindow();
}

void TApplication::SetTitle(const std::string& title) {
    FTitle = title;
    // The taskbar shows the application window's caption; the forms keep their own.
    SetWindowTextW(ApplicationWindow(), Wide(title).c_str());
}

// Keyboard navigation of the form that owns the message: Tab, Enter and Space on buttons.
static bool Navigate(MSG& message) {
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST)
        return false;
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    wchar_t name[16] = {};
    GetClassNameW(root, name, 16);
    return root && wcscmp(name, FormClass()) == 0 && IsDialogMessageW(root, &message);
}

static bool Dispatch(MSG& message) {
    if (message.message == WM_QUIT)
        return false;
    if (!Navigate(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

int TApplication::Run() {
    if (FTerminated) {
        Shutdown();
        return 0;
    }
    // Shown with no size in the middle of the screen, for the taskbar button alone.
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    SetWindowPos(ApplicationWindow(), nullptr, (work.left + work.right) / 2,
                 (work.top + work.bottom) / 2, 0, 0,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (TForm* main = MainForm())
        main->Show();
    MSG message{};
    int code = 0;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        Dispatch(message);
    if (message.message == WM_QUIT)
        code = int(message.wParam);
    Shutdown();
    return code;
}

void TApplication::Shutdown() {
    DestroyForms();
}

void TApplication::Terminate() {
    FTerminated = true;
    PostQuitMessage(0);
}

void TApplication::ProcessMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        if (!Dispatch(message)) {
            PostQuitMessage(int(message.wParam)); // leave it for the main loop
            break;
        }
}

void TApplication::ProcessMessagesFor(int milliseconds) {
    const ULONGLONG end = GetTickCount64() + ULONGLONG(milliseconds);
    for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, DWORD(end - now), QS_ALLINPUT);
        ProcessMessages();
    }
}

} // namespace Tk
