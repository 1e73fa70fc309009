// Push buttons, static text and the rich-text box on Win32's own controls.
#include "toolkit/StdCtrls.h"
#include "Native.h"
#include "toolkit/Application.h"
#include "toolkit/Forms.h"

#include <richedit.h>

namespace Tk {

static std::string TextOf(HWND hwnd) {
    std::wstring text(std::size_t(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(hwnd, text.data(), int(text.size()))));
    return Utf8(text);
}

TButton::TButton(TForm& owner)
    : TControl(owner, MakeControl(owner, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0)) {}

void TButton::SetCaption(const std::string& caption) {
    SetWindowTextW(Handle().Hwnd, Wide(caption).c_str());
}
std::string TButton::Caption() const {
    return TextOf(Handle().Hwnd);
}

void TButton::Click() {
    HWND hwnd = Handle().Hwnd;
    if (!IsWindowEnabled(hwnd) || !(GetWindowLongW(hwnd, GWL_STYLE) & WS_VISIBLE))
        return;
    SendMessageW(hwnd, BM_CLICK, 0, 0);
}

TStaticText::TStaticText(TForm& owner)
    : TControl(owner, MakeControl(owner, L"STATIC", SS_LEFT, 0)) {}

void TStaticText::SetCaption(const std::string& caption) {
    SetWindowTextW(Handle().Hwnd, Wide(caption).c_str());
}
std::string TStaticText::Caption() const {
    return TextOf(Handle().Hwnd);
}

void TStaticText::SetAlignment(TAlignment alignment) {
    HWND hwnd = Handle().Hwnd;
    LONG style = GetWindowLongW(hwnd, GWL_STYLE) & ~LONG(SS_TYPEMASK);
    style |= alignment == TAlignment::Center         ? SS_CENTER
             : alignment == TAlignment::RightJustify ? SS_RIGHT
                                                     : SS_LEFT;
    SetWindowLongW(hwnd, GWL_STYLE, style);
    InvalidateRect(hwnd, nullptr, TRUE);
}

void TStaticText::SetColor(TColor color) {
    Handle().Background = color;
    Handle().OwnBackground = true;
    InvalidateRect(Handle().Hwnd, nullptr, TRUE);
}

TRichEdit::TRichEdit(TForm& owner)
    : TControl(owner, MakeControl(owner, MSFTEDIT_CLASS, ES_MULTILINE | ES_AUTOVSCROLL, 0)) {}

static void SetTextColour(HWND hwnd, TColor color) {
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR;
    format.crTextColor = ToWin(color);
    SendMessageW(hwnd, EM_SETCHARFORMAT, SCF_ALL, LPARAM(&format));
}

void TRichEdit::SetLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\r\n" : "") + lines[i];
    SetWindowTextW(Handle().Hwnd, Wide(text).c_str());
    SetTextColour(Handle().Hwnd, Font().Color);
}

std::vector<std::string> TRichEdit::Lines() const {
    std::vector<std::string> lines(1);
    for (char c : TextOf(Handle().Hwnd)) {
        if (c == '\r')
            lines.emplace_back();
        else if (c != '\n')
            lines.back() += c;
    }
    return lines;
}

void TRichEdit::SetReadOnly(bool readOnly) {
    SendMessageW(Handle().Hwnd, EM_SETREADONLY, readOnly, 0);
}
bool TRichEdit::ReadOnly() const {
    return GetWindowLongW(Handle().Hwnd, GWL_STYLE) & ES_READONLY;
}

void TRichEdit::SetTabStop(bool tabStop) {
    HWND hwnd = Handle().Hwnd;
    const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    SetWindowLongW(hwnd, GWL_STYLE, tabStop ? style | WS_TABSTOP : style & ~LONG(WS_TABSTOP));
}

void TRichEdit::SetColor(TColor color) {
    SendMessageW(Handle().Hwnd, EM_SETBKGNDCOLOR, 0, LPARAM(ToWin(color)));
}

int TRichEdit::SelectAll() {
    HWND hwnd = Handle().Hwnd;
    // A user selects with the mouse or the keyboard, neither of which reaches a disabled box.
    if (!IsWindowEnabled(hwnd))
        return 0;
    SendMessageW(hwnd, EM_SETSEL, 0, -1);
    CHARRANGE range{};
    SendMessageW(hwnd, EM_EXGETSEL, 0, LPARAM(&range));
    return range.cpMax - range.cpMin;
}

} // namespace Tk
