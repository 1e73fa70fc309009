// The controls' peers on Win32: push buttons, static text and the rich-text box on the
// system's own controls; labels and the picture as windows of our own class that paint over
// the form's surface, so that their text stands on the form's drawing. Made in Factory.cpp.
#pragma once

#include "toolkit/ExtCtrls.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/win32/Win32.h"

namespace Tk::Win32Backend {

// Its window text is its caption; the corners around its face take the colour sent, the
// form's.
class TWin32Button : public TWin32Control {
  public:
    TWin32Button(TButton& button, Native::TFormPeer& form, const Native::TControlState& state);
    void SetColor(TColor color) override;
    void Command(WORD code) override;
    HBRUSH Colour(HDC dc) override;

  private:
    TButton& FButton; // told of clicks
    TColor FColor;
};

// Drawn by its peer, so that its window text can be the name screen readers read while it
// shows its caption: the caption, colour and alignment it was sent.
class TWin32StaticText : public TWin32Control {
  public:
    TWin32StaticText(Native::TFormPeer& form, const Native::TControlState& state);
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
    TWin32RichEdit(TRichEdit& edit, Native::TFormPeer& form, const Native::TControlState& state);
    void SetReadOnly(bool readOnly) override;
    void SetTabStop(bool tabStop) override;
    void SetFont(const TFont& font) override;
    void SetText(const std::string& text) override;
    void SetColor(TColor color) override;
    void Command(WORD code) override;
    int SelectAll() override;

  private:
    void SetTextColour();
    TRichEdit& FEdit; // told of edits
    bool FSetting = false;
};

// A window painted by its peer; clicks go through it to the form beneath.
class TPaintedWindow : public TWin32Control {
  public:
    // Its window text is the accessible name.
    TPaintedWindow(Native::TFormPeer& form, const Native::TControlState& state);
    virtual void Paint(HDC dc, const RECT& area) = 0;

  protected:
    // The form's surface beneath the window.
    void PaintSurface(HDC dc, const RECT& area);
    const TSurface& FSurface;

  private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM w, LPARAM l);
};

// The window's text is what screen readers read: the caption, or the name given instead. It
// paints the caption, background and origin it was sent.
class TWin32Label : public TPaintedWindow {
  public:
    TWin32Label(Native::TFormPeer& form, const Native::TControlState& state);
    void SetFont(const TFont& font) override;
    void SetText(const std::string& caption) override;
    void SetColor(TColor color) override;
    void SetTextOrigin(const Native::TTextOrigin& origin) override;
    void SetAccessibleName(const std::string& name) override { TWin32Control::SetText(name); }
    void Paint(HDC dc, const RECT& area) override;

  private:
    std::wstring FCaption;
    TColor FColor;
    Native::TTextOrigin FOrigin;
};

// Shows the form's drawing as it is; named for screen readers by its window text.
class TWin32PaintBox : public TPaintedWindow {
  public:
    using TPaintedWindow::TPaintedWindow;
    void SetAccessibleName(const std::string& name) override { TWin32Control::SetText(name); }
    void Paint(HDC dc, const RECT& area) override { PaintSurface(dc, area); }
};

} // namespace Tk::Win32Backend
