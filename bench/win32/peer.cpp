// The game's main window as a Win32 developer writes it by hand: a menu bar of four entries
// with 16x16 bitmaps, 33 letter buttons, the word, result and counter texts in their own
// fonts, a one-second timer, the sky-blue client area at alpha 247 in a fixed single frame,
// centred on the screen. The yardstick for the game's start-up under Wine.
#include <windows.h>

namespace {

constexpr COLORREF SkyBlue = RGB(166, 202, 240);
constexpr int ClientWidth = 380, ClientHeight = 443;
constexpr int KeySize = 20, KeyCount = 33;
constexpr UINT_PTR TimerId = 1;
constexpr UINT NewGame = 100, Novice = 101, Amateur = 102, Professional = 103, About = 104,
               Rules = 105, Quit = 106;

// Created before the window class is registered and used twice: as the class background and as the
// brush behind the static texts. It must outlive the window.
HBRUSH background;
HWND word, result, counter;
int seconds;
bool playing; // the letters and the clock wait for a new game

// A coloured disc on the menu's colour: an opaque bitmap draws right on every menu.
HBITMAP Disc(COLORREF colour) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made compatible with the screen, not with dc: a new memory DC holds a monochrome bitmap, and
    // one derived from it would lose the colour.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, 16, 16};
    FillRect(dc, &all, GetSysColorBrush(COLOR_MENU));
    HBRUSH fill = CreateSolidBrush(colour);
    HGDIOBJ oldBrush = SelectObject(dc, fill);
    Ellipse(dc, 2, 2, 14, 14);
    // The old brush and bitmap go back in before the cleanup, since a GDI object must not be
    // deleted while selected, and the returned bitmap must be free of this DC.
    SelectObject(dc, oldBrush);
    DeleteObject(fill);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

void Append(HMENU menu, UINT_PTR id, const wchar_t* text, COLORREF colour, HMENU popup = nullptr) {
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    // MIIM_SUBMENU is set only for an entry with a popup, so hSubMenu is ignored for plain items.
    item.fMask = MIIM_STRING | MIIM_ID | MIIM_BITMAP | (popup ? MIIM_SUBMENU : 0);
    item.wID = UINT(id);
    item.hSubMenu = popup;
    item.dwTypeData = const_cast<wchar_t*>(text);
    item.hbmpItem = Disc(colour);
    // Inserting by position at the current item count puts the entry last, so menus appear in the
    // order of the calls.
    InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &item);
}

HMENU MakeMenu() {
    HMENU bar = CreateMenu();
    HMENU game = CreatePopupMenu();
    Append(game, NewGame, L"Новая игра", RGB(255, 255, 0));
    HMENU settings = CreatePopupMenu();
    Append(settings, Novice, L"Новичок", RGB(0, 255, 255));
    Append(settings, Amateur, L"Любитель", RGB(0, 0, 255));
    Append(settings, Professional, L"Профессионал", RGB(0, 0, 128));
    HMENU help = CreatePopupMenu();
    Append(help, About, L"О Программе", RGB(255, 255, 255));
    Append(help, Rules, L"Правила", RGB(128, 128, 0));
    // An entry that opens a popup sends no command, so the three can share id 0. The exit entry
    // has no popup and needs its own id to be recognised in WM_COMMAND.
    Append(bar, 0, L"Игра", RGB(255, 128, 0), game);
    Append(bar, 0, L"Настройки", RGB(0, 128, 0), settings);
    Append(bar, 0, L"Справка", RGB(0, 0, 255), help);
    Append(bar, Quit, L"Выход", RGB(255, 0, 0));
    return bar;
}

// The negative height asks for the character height without internal leading. A positive one would
// mean the cell height and give smaller letters.
HFONT Font(const wchar_t* face, int pixels, bool bold) {
    return CreateFontW(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       RUSSIAN_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face);
}

HWND Child(HWND parent, const wchar_t* type, const wchar_t* text, DWORD style, int x, int y,
           int width, int height, HFONT font) {
    HWND child = CreateWindowW(type, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                               parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    // The control uses the font handle without taking ownership, so the font must stay alive as
    // long as the control does.
    SendMessageW(child, WM_SETFONT, WPARAM(font), FALSE);
    return child;
}

void MakeControls(HWND window) {
    static const wchar_t letters[] = L"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    HFONT keys = Font(L"Liberation Sans", 10, false);
    for (int i = 0; i < KeyCount; ++i) {
        const wchar_t caption[] = {letters[i], 0};
        // The keys form three rows of eleven, 26 pixels apart: the last, i = 32, is column 10 of
        // row 2, at x = 306, y = 65.
        Child(window, L"BUTTON", caption, BS_PUSHBUTTON | WS_DISABLED, 46 + 26 * (i % 11),
              13 + 26 * (i / 11), KeySize, KeySize, keys);
    }
    word = Child(window, L"STATIC", L"", SS_CENTER, 49, 112, 267, 40, Font(L"FreeMono", 21, true));
    result = Child(window, L"STATIC", L"Вы проиграли!!!", 0, 61, 158, 264, 19,
                   Font(L"Liberation Serif", 19, true));
    // Child creates every control with WS_VISIBLE, so this text has to be hidden afterwards.
    ShowWindow(result, SW_HIDE);
    counter = Child(window, L"STATIC", L"0", 0, 345, 412, 14, 20, Font(L"FreeMono", 20, true));
}

// WM_CREATE arrives while CreateWindowExW is still running, so the controls and the timer exist
// before the window is first shown.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        MakeControls(window);
        SetTimer(window, TimerId, 1000, nullptr);
        return 0;
    // A static control asks for its colours before drawing. The returned brush fills the control
    // and SetBkColor covers the cells behind the letters, so both must be sky blue. The word is
    // black, the other texts red.
    case WM_CTLCOLORSTATIC: {
        HDC dc = HDC(wParam);
        SetTextColor(dc, HWND(lParam) == word ? RGB(0, 0, 0) : RGB(255, 0, 0));
        SetBkColor(dc, SkyBlue);
        return LRESULT(background);
    }
    case WM_TIMER: {
        if (!playing)
            return 0;
        // Sixteen characters hold the longest 32-bit value, eleven with its sign, and the
        // terminator.
        wchar_t text[16];
        ++seconds;
        wsprintfW(text, L"%d", seconds);
        SetWindowTextW(counter, text);
        return 0;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == Quit)
            DestroyWindow(window);
        return 0;
    // PostQuitMessage makes GetMessageW return 0, which ends the loop in wWinMain.
    case WM_DESTROY:
        KillTimer(window, TimerId);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int show) {
    background = CreateSolidBrush(SkyBlue);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));     // IDI_APPLICATION
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = L"BukvareyaPeer";
    RegisterClassW(&windowClass);

    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    HMENU menu = MakeMenu();
    RECT frame{0, 0, ClientWidth, ClientHeight};
    // Grows the client size to the outer size. TRUE counts in a one-line menu bar, without which
    // the client area would come out too short.
    AdjustWindowRectEx(&frame, style, TRUE, WS_EX_LAYERED);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // Centres on the work area, which leaves out the taskbar: a width of 400 in an area from 0 to
    // 1920 starts at x = 760.
    HWND window = CreateWindowExW(WS_EX_LAYERED, L"BukvareyaPeer", L"         .::Игра БУКВАРЕЯ::.",
                                  style, work.left + (work.right - work.left - width) / 2,
                                  work.top + (work.bottom - work.top - height) / 2, width, height,
                                  nullptr, menu, instance, nullptr);
    // A layered window stays invisible until its attributes are set, so this comes before
    // ShowWindow.
    SetLayeredWindowAttributes(window, 0, 247, LWA_ALPHA);
    ShowWindow(window, show);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return int(message.wParam);
}
