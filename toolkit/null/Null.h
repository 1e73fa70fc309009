// The null backend: the library's native calls made on no window system at all. Private to
// toolkit/null. Windows and controls are kept in memory, shown nowhere; their input comes from
// calls (the seam's PressKey and TypeText, or Native::Events called directly by a driver). It
// runs the platform-free tests without a display, and it is the stub a new backend starts
// from: each file here does the job of the file of the same name in qt/, win32/ and web/.
//
// What it implements: the application (a loop that returns at once, timers on the steady clock,
// fired by ProcessEvents) in Application; the command line, with no options of its own, in
// Arguments; forms as records of what they were sent (their state value first, then each
// change), with a fixed frame and menu bar and one active form, in Form; the peer base (bounds,
// state, focus and the key path) in Control; buttons, labels, static text, the text box and the
// picture in StdCtrls; text metrics of a fixed-pitch face in Fonts; keys as the bytes a terminal
// sends for them in KeyMap; every Make* in Factory.
//
// What it leaves as a no-op, and why:
// - SetTitle, SetIcon and a form's SetIcon, SetOpacity: kept, but there is nothing to show
//   them on.
// - Shutdown: nothing was started; the timers still set are dropped.
// - OpenMenu: the menu is a list in memory, with nothing to open; MenuChosen is the call a
//   driver makes for a choice.
// - InvalidateSurface, Repaint, Invalidate: a window shows nothing; a snapshot is drawn from
//   the surface and the labels when it is asked for. The other controls draw nothing in it.
// - SetReadOnly: the box takes no typed text either way. SetMenu's density: the menu is a
//   list, drawn nowhere.
// - Dpi and UnitDpi keep the base's 96: there is no screen with a density of its own.
// - The text box takes no typed text and selects nothing (SelectAll gives 0): the program's
//   one box is read-only. A platform whose box edits tells its text by Events::TextEdited.
// - Button grids (MakeButtonGridPeer gives none): no fingers of its own; a finger is a click.
// - No Menus or Accessibility file: the menu stays the list it came as, and no screen reader
//   reads anything here.
#pragma once

#include "toolkit/ExtCtrls.h"
#include "toolkit/Forms.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/native/Native.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tk::NullBackend {

// KeyMap: the bytes a terminal sends for a key of the list, and back; None for bytes
// that are no key of it.
std::string_view KeySequence(TKey key);
TKey KeyOfSequence(std::string_view bytes);

// The frame every window has (Form.cpp): borders, a caption and, with a menu, one bar line.
constexpr int BorderWidth = 4, CaptionHeight = 24, MenuBarHeight = 20;

class TNullControl;

// A form's window (Form.cpp): what it was sent, its place on the screen and its controls in
// the order made, which is the order the focus moves in.
class TNullForm : public Native::TFormPeer {
  public:
    TNullForm(TForm& form, const Native::TFormState& state);
    ~TNullForm() override;
    TForm& Form() const { return FForm; }

    void SetCaption(const std::string& caption) override { FCaption = caption; }
    void SetSizeable(bool sizeable) override { FSizeable = sizeable; }
    void SetStayOnTop(bool onTop) override { FOnTop = onTop; }
    void SetOpacity(int alpha) override { FAlpha = alpha; }
    void SetIcon(const TBitmap&) override {}
    void SetMenu(const std::vector<Native::TMenuEntry>& entries, int dpi) override;
    void SetClientSize(int width, int height) override;
    TRect Frame() const override;
    bool FrameExtents(TRect& extents) const override;
    void MoveFrameTo(int left, int top) override;
    void Show() override;
    void Hide() override;
    bool Visible() const override { return FVisible; }
    void Activate() override;
    bool Active() const override;
    bool StaysOnTop() const override { return FOnTop; }
    void InvalidateSurface(const TRect&) override {}
    void Repaint() override {}
    TBitmap Snapshot() const override;

    // The focus among the form's controls (Control.cpp keeps it in step).
    void Add(TNullControl& control) { FControls.push_back(&control); }
    void Remove(const TNullControl& control);
    void Focus(TNullControl* control) { FFocused = control; }
    const TNullControl* Focused() const { return FFocused; }

  private:
    TForm& FForm;
    std::string FCaption;
    std::vector<Native::TMenuEntry> FMenu;
    std::vector<TNullControl*> FControls;
    TNullControl* FFocused = nullptr;
    int FLeft = 0, FTop = 0, FClientWidth = 0, FClientHeight = 0, FAlpha = 255;
    bool FSizeable = false, FOnTop = false, FVisible = false;
};

// What every control does alike (Control.cpp): it keeps what it was sent, takes the focus
// while it can, and hands keys to its form, as a window system's event path does; what the
// form leaves, no control here uses.
class TNullControl : public Native::TControlPeer {
  public:
    TNullControl(Native::TFormPeer& form, const Native::TControlState& state);
    ~TNullControl() override;

    void SetBounds(const TRect& bounds) override { FBounds = bounds; }
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetFont(const TFont& font) override { FFont = font; }
    void SetText(const std::string& utf8) override { FText = utf8; }
    void SetColor(TColor color) override { FColor = color; }
    void SetAlignment(TAlignment alignment) override { FAlignment = alignment; }
    void SetAccessibleName(const std::string& name) override { FName = name; }
    void SetTextOrigin(const Native::TTextOrigin& origin) override { FOrigin = origin; }
    void SetTabStop(bool tabStop) override { FTabStop = tabStop; }
    void Invalidate() override {}
    void SetFocus() override;
    bool Focused() const override;
    void PressKey(TKey key, bool repeat) override;
    void TypeText(const std::string& utf8) override;
    int SelectAll() override { return 0; }

    bool CanFocus() const { return FEnabled && FVisible && TakesFocus(); }
    // Draws the control over a picture of its form's client area, for a snapshot.
    virtual void Paint(TBitmap&) const {}

  protected:
    // Whether the kind of control takes the keyboard's focus at all.
    virtual bool TakesFocus() const { return false; }

    TNullForm& FForm;
    TRect FBounds;
    TFont FFont;
    std::string FText, FName;
    TColor FColor;
    TAlignment FAlignment;
    Native::TTextOrigin FOrigin;
    bool FVisible, FEnabled, FTabStop;
};

// Buttons, labels, static text, the text box and the picture (StdCtrls.cpp).
class TNullButton : public TNullControl {
  public:
    using TNullControl::TNullControl;

  protected:
    bool TakesFocus() const override { return true; }
};

// Drawn as its background with one block of its font's colour where its text's ink is: the
// platform-free half's layout of the text shows, without a face to draw its letters.
class TNullLabel : public TNullControl {
  public:
    using TNullControl::TNullControl;
    void Paint(TBitmap& client) const override;
};

class TNullStaticText : public TNullControl {
  public:
    using TNullControl::TNullControl;
};

// Takes the focus where it is a tab stop.
class TNullRichEdit : public TNullControl {
  public:
    using TNullControl::TNullControl;

  protected:
    bool TakesFocus() const override { return FTabStop; }
};

class TNullPaintBox : public TNullControl {
  public:
    using TNullControl::TNullControl;
};

} // namespace Tk::NullBackend
