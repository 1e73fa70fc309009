// Push buttons, static text and the rich-text box on Win32's own controls.
#include "toolkit/StdCtrls.h"
#include "Win32.h"
#include "toolkit/Forms.h"

#include <richedit.h>

namespace Tk::Win32Backend {

namespace {

class TButtonPeer : public TChildWindow {
  public:
    // Made with its caption: under Wine setting it after is one more call to its server, for
    // each of a form's many buttons.
    TButtonPeer(TButton& button, Native::TFormPeer& form)
        : TChildWindow(form, button, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, button.Caption()),
          FButton(button), FCaption(button.Caption()) {}
    void SetText(const std::string& caption) override {
        if (caption == FCaption)
            return;
        FCaption = caption;
        TChildWindow::SetText(caption);
    }
    void Command(WORD code) override {
        if (code == BN_CLICKED)
            Native::Events::Clicked(FButton);
    }
    // The corners around the button's face take the form's colour.
    HBRUSH Colour(HDC dc) override {
        SetTextColor(dc, ToWin(FFont.Color));
        SetBkColor(dc, ToWin(FButton.Owner().Color()));
        return BrushHandle(FButton.Owner().Color());
    }

  private:
    TButton& FButton;
    std::string FCaption; // the window's text
};

// Drawn by its peer, so that its window text can be the name screen readers read while it
// shows its caption.
class TStaticTextPeer : public TChildWindow {
  public:
    TStaticTextPeer(const TStaticText& text, Native::TFormPeer& form)
        : TChildWindow(form, text, L"STATIC", SS_OWNERDRAW), FText(text) {}
    void SetText(const std::string&) override { Invalidate(); }
    void SetAccessibleName(const std::string& name) override { TChildWindow::SetText(name); }
    void SetColor(TColor) override { Invalidate(); }
    void SetAlignment(TAlignment) override { Invalidate(); }
    void DrawItem(const DRAWITEMSTRUCT& draw) override {
        RECT area = draw.rcItem;
        FillRect(draw.hDC, &area, BrushHandle(FText.Color()));
        const HGDIOBJ previous = SelectObject(draw.hDC, FontHandle(FFont)); // at the form's scale
        SetBkMode(draw.hDC, TRANSPARENT);
        SetTextColor(draw.hDC, ToWin(FText.Font().Color));
        const UINT align = FText.Alignment() == TAlignment::Center         ? DT_CENTER
                           : FText.Alignment() == TAlignment::RightJustify ? DT_RIGHT
                                                                           : DT_LEFT;
        const std::wstring caption = Wide(FText.Caption());
        DrawTextW(draw.hDC, caption.c_str(), int(caption.size()), &area,
                  align | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
        SelectObject(draw.hDC, previous);
    }

  private:
    const TStaticText& FText;
};

// Lines end in "\r" or "\r\n" in the box and in '\n' outside it.
std::string PlainLines(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r')
            out += text[i];
        else if (i + 1 >= text.size() || text[i + 1] != '\n')
            out += '\n';
    }
    return out;
}

// The rich-text box's window class, loaded when the first box is made (the Rules window
// is made only when first shown); the plain edit box where the library is missing.
const wchar_t* RichEditClass() {
    static const bool loaded = LoadLibraryW(L"Msftedit.dll") != nullptr;
    return loaded ? MSFTEDIT_CLASS : L"EDIT";
}

class TRichEditPeer : public TChildWindow {
  public:
    TRichEditPeer(TRichEdit& edit, Native::TFormPeer& form)
        : TChildWindow(form, edit, RichEditClass(), ES_MULTILINE | ES_AUTOVSCROLL), FEdit(edit) {
        SendMessageW(FHwnd, EM_SETEVENTMASK, 0, ENM_CHANGE);
    }
    void Refresh() override {
        SendMessageW(FHwnd, EM_SETREADONLY, FEdit.ReadOnly(), 0);
        const LONG style = GetWindowLongW(FHwnd, GWL_STYLE);
        SetWindowLongW(FHwnd, GWL_STYLE,
                       FEdit.TabStop() ? style | WS_TABSTOP : style & ~LONG(WS_TABSTOP));
    }
    void SetFont(const TFont& font) override {
        TChildWindow::SetFont(font);
        SetTextColour();
    }
    void SetText(const std::string& text) override {
        std::string lines;
        for (char c : text)
            lines += c == '\n' ? std::string("\r\n") : std::string(1, c);
        FSetting = true;
        SetWindowTextW(FHwnd, Wide(lines).c_str());
        FSetting = false;
        SetTextColour();
    }
    void SetColor(TColor color) override {
        SendMessageW(FHwnd, EM_SETBKGNDCOLOR, 0, LPARAM(ToWin(color)));
    }
    void Command(WORD code) override {
        if (code == EN_CHANGE && !FSetting)
            Native::Events::TextEdited(FEdit, PlainLines(WindowText(FHwnd)));
    }
    // A user selects with the mouse or the keyboard, neither of which reaches a disabled box.
    int SelectAll() override {
        if (!IsWindowEnabled(FHwnd))
            return 0;
        SendMessageW(FHwnd, EM_SETSEL, 0, -1);
        CHARRANGE range{};
        SendMessageW(FHwnd, EM_EXGETSEL, 0, LPARAM(&range));
        return int(range.cpMax - range.cpMin);
    }

  private:
    void SetTextColour() {
        CHARFORMAT2W format{};
        format.cbSize = sizeof format;
        format.dwMask = CFM_COLOR;
        format.crTextColor = ToWin(FFont.Color);
        SendMessageW(FHwnd, EM_SETCHARFORMAT, SCF_ALL, LPARAM(&format));
    }
    TRichEdit& FEdit;
    bool FSetting = false;
};

} // namespace

} // namespace Tk::Win32Backend

namespace Tk::Native {

std::unique_ptr<TControlPeer> MakeButtonPeer(TButton& button, TFormPeer& form) {
    return std::make_unique<Win32Backend::TButtonPeer>(button, form);
}

std::unique_ptr<TControlPeer> MakeStaticTextPeer(TStaticText& text, TFormPeer& form) {
    return std::make_unique<Win32Backend::TStaticTextPeer>(text, form);
}

std::unique_ptr<TControlPeer> MakeRichEditPeer(TRichEdit& edit, TFormPeer& form) {
    return std::make_unique<Win32Backend::TRichEditPeer>(edit, form);
}

} // namespace Tk::Native
