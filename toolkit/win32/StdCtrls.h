// The controls' peers on Win32: push buttons, static text and the rich-text box on the
// system's own controls; labels and the picture as windows of our own class that paint over
// the form's surface, so that their text stands on the form's drawing. Made in Factory.cpp.
#pragma once

#include "Win32.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/StdCtrls.h"

namespace Tk::Win32Backend {

class TWin32Button : public TWin32Control {
  public:
    TWin32Button(TButton& button, Native::TFormPeer& form);
    void SetText(const std::string& caption) override;
    void Command(WORD code) override;
    HBRUSH Colour(HDC dc) override;

  private:
    TButton& FButton;
    std::string FCaption; // the window's text
};

// Drawn by its peer, so that its window text can be the name screen readers read while it
// shows its caption: the caption, colour and alignment it was sent.
class TWin32StaticText : public TWin32Control {
  public:
    TWin32StaticText(const TStaticText& text, Native::TFormPeer& form);
    void SetText(const std::string& caption) override;
    void SetAccessibleName(const std::string& name) override { TWin32Control::SetText(name); }
    void SetColor(TColor color) override;
    void SetAlignment(TAlignment alignment) override;
    void DrawItem(const DRAWITEMSTRUCT& draw) override;

  private:
    std::wstring FCaption;
    TColor FColor;
    TAlignment FAlignment = TAlignment::LeftJustify;
};

class TWin32RichEdit : public TWin32Control {
  public:
    TWin32RichEdit(TRichEdit& edit, Native::TFormPeer& form);
    void Refresh() override;
    void SetFont(const TFont& font) override;
    void SetText(const std::string& text) override;
    void SetColor(TColor color) override;
    void Command(WORD code) override;
    int SelectAll() override;

  private:
    void SetTextColour();
    TRichEdit& FEdit;
    bool FSetting = false;
};

// A window painted by its peer; clicks go through it to the form beneath.
class TPaintedWindow : public TWin32Control {
  public:
    TPaintedWindow(Native::TFormPeer& form, const TControl& control);
    virtual void Paint(HDC dc, const RECT& area) = 0;

  protected:
    // The form's surface beneath the window.
    void PaintSurface(HDC dc, const RECT& area);
    const TSurface& FSurface;

  private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM w, LPARAM l);
};

// The window's text is what screen readers read: the caption, or the name given instead.
class TWin32Label : public TPaintedWindow {
  public:
    TWin32Label(const TLabel& label, Native::TFormPeer& form)
        : TPaintedWindow(form, label), FLabel(label) {}
    void SetText(const std::string&) override { Invalidate(); }
    void SetAccessibleName(const std::string& name) override { TWin32Control::SetText(name); }
    void Paint(HDC dc, const RECT& area) override;

  private:
    const TLabel& FLabel;
};

// Shows the form's drawing as it is; named for screen readers by its window text.
class TWin32PaintBox : public TPaintedWindow {
  public:
    using TPaintedWindow::TPaintedWindow;
    void SetAccessibleName(const std::string& name) override { TWin32Control::SetText(name); }
    void Paint(HDC dc, const RECT& area) override { PaintSurface(dc, area); }
};

} // namespace Tk::Win32Backend
