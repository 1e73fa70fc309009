// The web backend: the library's native calls made on a browser page, through the page's
// functions in Bridge.js (declared in Page.h). Private to toolkit/web.
//
// What it implements: the program's start, title and icon, the event loop handed to the browser
// and the timers in Application; the command line (empty) in Arguments; the page's objects by
// number, and the page's events sent on to them, in Listeners; forms as in-page windows (caption,
// close box, menu bar, frame, dragging, resizing, stacking, opacity) with the form's surface on a
// canvas in Form; the peer base in Control; buttons, labels, static text, the read-only text box
// and the picture's accessible name as DOM elements, and button grids, whose fingers the page
// reports (Grid.js) and whose button under the finger it shows enlarged, in StdCtrls; text metrics
// and the page's fonts (a text measured before its face came in measured again when it has) in
// Fonts; pictures as the page's pixel rows in Bitmaps; keys by name, character and place in
// KeyMap; every Make* in Factory. The desktop's visible area is the work area, its changes of size
// told to the forms; the main window takes the place of the page's picture of it.
//
// What it leaves as a no-op, and why:
// - Application: ProcessEvents, ProcessEventsFor, Shutdown: the browser delivers events only
//   between handlers, so there is nothing to wait for or tear down; RunLoop leaves main() to
//   the browser and never returns.
// - Controls: Invalidate where the page draws the element itself; TypeText and SelectAll: no
//   control of the page takes typed text; PressKey on controls other than buttons: only
//   buttons act on them; SetReadOnly and SetTabStop: the page's text box is read-only and out
//   of the keyboard's way by its kind; a button's SetColor: the form's colour around it is the
//   canvas beneath.
// - A form's SetMenu takes no density: the page scales the whole desktop itself.
#pragma once

#include "toolkit/ExtCtrls.h"
#include "toolkit/Forms.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/native/Native.h"
#include "toolkit/web/Page.h"

#include <functional>
#include <string>
#include <vector>

namespace Tk::WebBackend {

// A number for a new page object (Listeners.cpp): forms, controls and timers share one count.
int NextId();

// The CSS family list of a font (Fonts.cpp): the named face (shipped with the page), then its
// stand-ins.
std::string Families(const TFont& font);
// Drops the texts measured so far (Fonts.cpp): faces came in that they were measured without.
void DropMeasures();
// A picture as rows of 0x00RRGGBB pixels (Bitmaps.cpp), and one colour as such a pixel.
std::vector<std::uint32_t> RgbPixels(const TBitmap& bitmap);
inline std::uint32_t Rgb(TColor c) {
    return std::uint32_t(c.R) << 16 | std::uint32_t(c.G) << 8 | c.B;
}

// KeyMap: the page's names of the keys, one a line, by their number; and back.
const char* KeyNames();
TKey KeyOfNumber(int number);
// The press of a key the page reports: its number, character, place, and flags (1 Ctrl,
// 2 repeated, 4 Alt).
Native::TKeyPress PressOf(int key, int character, int code, int flags);

// What a form's events reach (Listeners.cpp: the page's entries send each event on to the
// object listening under its number).
class TFormEvents {
  public:
    virtual ~TFormEvents() = default;
    virtual void Close() = 0;
    virtual void Resized(int width, int height) = 0;
    virtual void Menu(int item) = 0;
    virtual bool Key(const Native::TKeyPress& press) = 0;
    virtual void Paint() = 0;
    virtual void FacesChanged() = 0;
    virtual void WorkAreaChanged() = 0;
};
void Listen(int id, TFormEvents* form);
// A button's clicks, a timer's ticks.
void Listen(int id, std::function<void()> fire);
// A button grid's fingers: what the finger did (TFinger's order) and where, in client pixels.
void Listen(int id, std::function<void(int finger, int x, int y)> touched);
void Unlisten(int id);
// The page ends: every timer stopped, and no form's events heard any more.
void UnlistenAll();

// A form's native window (Form.cpp): an in-page window with frame, caption, close box and menu
// bar, its client area showing the form's surface on a canvas beneath the controls.
class TWebForm : public Native::TFormPeer, public TFormEvents {
  public:
    TWebForm(TForm& form, const Native::TFormState& state);
    ~TWebForm() override;
    int Id() const { return FId; }

    void SetCaption(const std::string& caption) override;
    void SetSizeable(bool sizeable) override;
    void SetStayOnTop(bool onTop) override;
    void SetOpacity(int alpha) override;
    void SetIcon(const TBitmap& icon) override;
    void SetMenu(const std::vector<Native::TMenuEntry>& entries, int dpi) override;
    void SetClientSize(int width, int height) override;
    TRect Frame() const override;
    bool FrameExtents(TRect& extents) const override;
    void MoveFrameTo(int left, int top) override;
    void Show() override;
    void Hide() override;
    bool Visible() const override;
    void Activate() override;
    bool Active() const override;
    void OpenMenu() override;
    bool StaysOnTop() const override { return FOnTop; }
    void InvalidateSurface(const TRect&) override;
    void Repaint() override { Paint(); }
    TBitmap Snapshot() const override;

    void Close() override;
    void Resized(int width, int height) override;
    void Menu(int item) override;
    bool Key(const Native::TKeyPress& press) override;
    void Paint() override;
    void FacesChanged() override;
    void WorkAreaChanged() override;

  private:
    // Left, top, outer width and height, client width and height.
    struct TFrame {
        int Left, Top, OuterWidth, OuterHeight, ClientWidth, ClientHeight;
    };
    TFrame FrameNow() const;

    TForm& FForm;
    const int FId;
    bool FOnTop = false; // for StaysOnTop: the page keeps no such flag to ask
};
// The page's number of a form's native window.
int FormId(const Native::TFormPeer& form);

// What every control's element does alike (Control.cpp); kind names its element in Desktop.js.
// Each kind's constructor sends its own part of the state, then Finish the rest, in the order
// the page needs: the element's text before its name.
class TWebControl : public Native::TControlPeer {
  public:
    TWebControl(Native::TFormPeer& form, const char* kind, const Native::TControlState& state);
    ~TWebControl() override;
    void SetBounds(const TRect& bounds) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetFont(const TFont& font) override;
    void SetText(const std::string& utf8) override;
    void SetColor(TColor color) override;
    void SetAlignment(TAlignment alignment) override;
    void SetAccessibleName(const std::string& name) override;
    void Invalidate() override {}
    void SetFocus() override;
    bool Focused() const override;
    void PressKey(TKey, bool) override {}
    void TypeText(const std::string&) override {}
    int SelectAll() override { return 0; }
    int Id() const { return FId; }

  protected:
    void Finish(const Native::TControlState& state);
    const int FId;
};

// Buttons, labels, static text, the text box and the picture (StdCtrls.cpp).
// The page's own button; the form's colour around it is the page's canvas beneath.
class TWebButton : public TWebControl {
  public:
    TWebButton(TButton& button, Native::TFormPeer& form, const Native::TControlState& state);
    void SetColor(TColor) override {}
    void PressKey(TKey key, bool repeat) override;
};

// Text placed where the label's layout puts its baseline, on the label's own background: the
// page takes the caption and its origin in one call, so the peer keeps both as it was sent them.
class TWebLabel : public TWebControl {
  public:
    TWebLabel(Native::TFormPeer& form, const Native::TControlState& state);
    void SetText(const std::string& caption) override;
    void SetTextOrigin(const Native::TTextOrigin& origin) override;
    // A name that is only the caption is not given: the label's text is read as it is.
    void SetAccessibleName(const std::string& name) override;

  private:
    void ShowText();
    std::string FCaption;
    Native::TTextOrigin FOrigin;
};

class TWebStaticText : public TWebControl {
  public:
    TWebStaticText(Native::TFormPeer& form, const Native::TControlState& state);
};

// Read-only, unselectable and out of the keyboard's way: the only kind the library makes.
class TWebRichEdit : public TWebControl {
  public:
    TWebRichEdit(Native::TFormPeer& form, const Native::TControlState& state);
};

// A named picture over the canvas, for screen readers.
class TWebPaintBox : public TWebControl {
  public:
    TWebPaintBox(Native::TFormPeer& form, const Native::TControlState& state)
        : TWebControl(form, "picture", state) {
        Finish(state);
    }
};

// A button grid (StdCtrls.cpp): the page takes the fingers on its area, pointer events of the
// touch kind only, and shows the enlarged button above the finger.
class TWebButtonGrid : public Native::TButtonGridPeer {
  public:
    TWebButtonGrid(TButtonGrid& grid, Native::TFormPeer& form);
    ~TWebButtonGrid() override;
    void SetArea(const TRect& area) override;
    void Preview(const Native::TControlPeer* button) override;

  private:
    const int FId;
};

} // namespace Tk::WebBackend
