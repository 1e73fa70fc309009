// Between the platform-free half and a backend. Private to toolkit/. Each backend folder (qt/,
// win32/, web/, null/) defines the functions and peer classes declared here, the Make*
// factories in its Factory.cpp; the platform-free half (toolkit/*.cpp) defines Events, the
// calls a backend makes back (all in Events.cpp), and holds every rule about what to call when.
// The structs (TTextMetrics, TMenuEntry, TFormState, TControlState, TKeyPress) are the values
// passed between the two. A peer is made from its whole starting state, one value, and is sent
// only changes after, each once: it keeps what the platform needs of them (a handle, a text the
// system points to, what it paints from) and never reads its control back. The calls marked
// "Test hook" are reached only by the tests, through the public classes; a backend implements
// them all the same, so that the tests run on it.
#pragma once

#ifndef TK_TOOLKIT_BUILD
#error "toolkit/native is the toolkit's own; include the public toolkit headers instead"
#endif

#include "toolkit/ButtonGrid.h"
#include "toolkit/Graphics.h"
#include "toolkit/KeyList.h"
#include "toolkit/PlatformOptions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Tk {

class TButton;
class TControl;
class TForm;
class TMenuItem;
class TRichEdit;
class TSurface;

namespace Native {

// ---- The program ----------------------------------------------------------------------

// The arguments after the program's name, in UTF-8.
std::vector<std::string> Arguments(int argc, char** argv);
// The options Initialize takes from the arguments; none where the platform takes none.
std::span<const TPlatformOption> PlatformOptions();
// Tells the user a text the command line asked for, or its error: on stdout or stderr, and in
// a message box where the program has no such stream.
void Tell(const std::string& text, bool error);
// Starts the platform; false with a one-line reason when it cannot (no display, say).
bool Initialize(int& argc, char** argv, std::string& error);
// Tells a start-up failure: on the error stream, and in a message box where that is how
// the platform tells one.
void ShowError(const std::string& message);
void SetTitle(const std::string& title);
void SetIcon(const TBitmap& icon);
// Runs the event loop until Quit; returns its code.
int RunLoop();
void Quit(int code);
// Test hook: handles the events waiting now, or those coming for a time.
void ProcessEvents();
void ProcessEventsFor(int milliseconds);
void Shutdown();
// The screen area windows are placed in (ScreenWorkArea, a test hook, asks for it too).
TRect WorkArea();

// ---- Text -------------------------------------------------------------------------------

struct TTextMetrics {
    int Advance = 0;   // the pen's travel over the text
    int InkRight = 0;  // the right edge of the drawn ink, from the pen's start
    int InkTop = 0;    // the ink's top above the baseline (positive up)
    int InkBottom = 0; // the ink's bottom below the baseline (positive down)
    int Ascent = 0;    // the font's line above the baseline
    int LineHeight = 0;
};
TTextMetrics MeasureText(const TFont& font, const std::string& utf8);

// The faces to ask for in place of a named one, best first, the name itself leading: the
// program's stand-ins for it (TApplication::SetFontStandIns) where the named face is missing.
std::vector<std::string> FontFamilies(const std::string& name);

// ---- Timers -----------------------------------------------------------------------------

using TTimerId = std::intptr_t;
TTimerId StartTimer(int milliseconds, std::function<void()> fire);
void StopTimer(TTimerId id);

// ---- Menus ------------------------------------------------------------------------------

// A menu flattened for a backend: bar entries in order, each followed by its items.
struct TMenuEntry {
    int Command; // handed back by MenuChosen
    std::string Caption;
    std::string Shortcut; // shown beside the caption, e.g. "Ctrl+N"; empty for none
    const TBitmap* Icon;  // null for none
    bool OnBar;           // false: an item of the last bar entry's drop-down
    bool HasItems;        // a bar entry that only opens its drop-down
};

// ---- Forms ------------------------------------------------------------------------------

// Everything a form's native window starts with: it is made so, at once, and then told only
// what changes, by the setters below. Sizes and the menu's pictures at the form's scale.
struct TFormState {
    std::string Caption;
    bool Sizeable = false;
    bool StayOnTop = false;
    int Alpha = 255;               // the whole window's opacity, 0..255
    const TBitmap* Icon = nullptr; // null for none
    std::vector<TMenuEntry> Menu;  // empty for no menu bar
    int MenuDpi = 96;              // the form's density, which the menu bar's font is made for
    int ClientWidth = 0, ClientHeight = 0; // the area below the menu bar
};

// What a form asks of its native window. Made when the form is first shown.
class TFormPeer {
  public:
    virtual ~TFormPeer() = default;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetSizeable(bool sizeable) = 0;
    virtual void SetStayOnTop(bool onTop) = 0;
    virtual void SetOpacity(int alpha) = 0;
    virtual void SetIcon(const TBitmap& icon) = 0;
    // A new menu, or the menu at a new density of the form.
    virtual void SetMenu(const std::vector<TMenuEntry>& entries, int dpi) = 0;
    // The dots per inch of the screen the window is on, as the sizes sent to it count them:
    // 96 where the platform scales windows itself.
    virtual int Dpi() const { return 96; }
    // The density, counted as Dpi is, at which one logical pixel is one of the screen's own:
    // 96 where the sizes sent are the screen's pixels, less where the platform scales them up
    // (Qt at a scale factor above 1). A form too large for its screen is scaled down to it.
    virtual int UnitDpi() const { return 96; }
    // The area below the menu bar.
    virtual void SetClientSize(int width, int height) = 0;
    // The outer frame on the screen; the client size plus the frame where not yet known.
    virtual TRect Frame() const = 0;
    // How far the outer frame reaches past the client area on each side, the menu bar
    // included in Top; false while the platform does not know it all yet (the parts it
    // does know, the menu bar, are filled in all the same).
    virtual bool FrameExtents(TRect& extents) const = 0;
    virtual void MoveFrameTo(int left, int top) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Test hook.
    virtual bool Visible() const = 0;
    virtual void Activate() = 0;
    // Test hook.
    virtual bool Active() const = 0;
    // Opens the menu bar's first entry, as F10 does.
    virtual void OpenMenu() {}
    // Test hook: what the platform itself keeps, whether the window really stays on top.
    virtual bool StaysOnTop() const = 0;
    // The surface changed inside the rectangle: show it again there.
    virtual void InvalidateSurface(const TRect& area) = 0;
    // Test hook: paints the whole window now.
    virtual void Repaint() = 0;
    // A test hook (TForm::Snapshot): the client area as shown, controls included.
    virtual TBitmap Snapshot() const = 0;
};

std::unique_ptr<TFormPeer> MakeFormPeer(TForm& form, const TFormState& state);

// ---- Controls ---------------------------------------------------------------------------

// Where a label's caption starts inside it: its baseline's start, in its own pixels, and the
// font's ascent above it, for a platform that places a text by the top of its line.
struct TTextOrigin {
    int X = 0, Baseline = 0, Ascent = 0;
};

// Everything a control's native widget starts with, at its form's scale: it is made so, at
// once, and then told only what changes, by the setters below. Each kind takes what it shows.
struct TControlState {
    TRect Bounds;
    TFont Font; // its Color is the text's
    bool Visible = true;
    bool Enabled = true;
    std::string Text; // the caption, or a text box's lines joined by '\n'
    // The background: the control's own, else its form's; for a button, the form's colour
    // around its face.
    TColor Color;
    TAlignment Alignment = TAlignment::LeftJustify; // static text's; a label's is its origin
    std::string AccessibleName;
    TTextOrigin TextOrigin; // a label's
    bool ReadOnly = false;  // a text box's
    bool TabStop = true;    // a text box's: whether it takes part in keyboard focus at all
};

// What a control asks of its native widget; made on its form's native window.
class TControlPeer {
  public:
    virtual ~TControlPeer() = default;
    virtual void SetBounds(const TRect& bounds) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetFont(const TFont& font) = 0;
    // The caption, or a text box's lines joined by '\n'.
    virtual void SetText(const std::string& utf8) = 0;
    virtual void SetColor(TColor color) = 0;
    virtual void SetAlignment(TAlignment alignment) = 0;
    // The accessible name, for screen readers.
    virtual void SetAccessibleName(const std::string& name) = 0;
    // What only one kind shows; the others leave them.
    virtual void SetTextOrigin(const TTextOrigin&) {}
    virtual void SetReadOnly(bool) {}
    virtual void SetTabStop(bool) {}
    virtual void Invalidate() = 0;
    virtual void SetFocus() = 0;
    // The focus handed on from a control being disabled or hidden, as the Tab key would.
    virtual void PassFocus() { SetFocus(); }
    virtual bool Focused() const = 0;
    // Test hooks (TControl::PressKey, TypeText, TRichEdit::SelectAll): input as a user gives
    // it, through the platform's own event path, and a text box's selection after a user's
    // select-all.
    virtual void PressKey(TKey key, bool repeat) = 0;
    virtual void TypeText(const std::string& utf8) = 0;
    virtual int SelectAll() = 0;
};

// The button and the text box are handed over for the events they tell (Events::Clicked,
// TextEdited), not to be read.
std::unique_ptr<TControlPeer> MakeButtonPeer(TButton& button, TFormPeer& form,
                                             const TControlState& state);
std::unique_ptr<TControlPeer> MakeLabelPeer(TFormPeer& form, const TControlState& state);
std::unique_ptr<TControlPeer> MakeStaticTextPeer(TFormPeer& form, const TControlState& state);
std::unique_ptr<TControlPeer> MakeRichEditPeer(TRichEdit& edit, TFormPeer& form,
                                               const TControlState& state);
std::unique_ptr<TControlPeer> MakePaintBoxPeer(TFormPeer& form, const TControlState& state);

// ---- Button grids -----------------------------------------------------------------------

// What a button grid asks of the platform: the area where it takes fingers, and the enlarged
// button shown above the finger. Made on its form's native window, after its controls.
class TButtonGridPeer {
  public:
    virtual ~TButtonGridPeer() = default;
    // The cells' area, in the client area's pixels.
    virtual void SetArea(const TRect& area) = 0;
    // The button under the finger, shown enlarged above it; null for none.
    virtual void Preview(const TControlPeer* button) = 0;
};

// Null where the platform reports no fingers of its own: its buttons take a touch as a click.
std::unique_ptr<TButtonGridPeer> MakeButtonGridPeer(TButtonGrid& grid, TFormPeer& form);

// ---- Calls back into the platform-free half ----------------------------------------------

// A key as a user pressed it on a form, before the focused control sees it.
struct TKeyPress {
    TKeyEvent Key;
    bool Repeat = false; // sent again by the key's auto-repeat
};

// What a backend tells of its platform on the error stream, in the same words everywhere.
enum class TNotice {
    NoDisplay,   // the display (named) could not be opened
    DisplayLost, // the connection to the display broke
    NoReader,    // the session bus does not answer: screen readers are left out
};
// The code the program ends with when its platform fails it (no display, no screen).
inline constexpr int PlatformFailureCode = 1;

struct Events {
    // The line to tell, "name: text" and its line end; display names the display for NoDisplay.
    static std::string NoticeLine(TNotice notice, const std::string& display = {});
    // The platform started but has no screen to show a window on: Initialize fails so.
    static void NoScreen();
    // The user asked to close the window (its close box); the form decides what goes.
    static void CloseRequested(TForm& form);
    // The window's client area is now this size: the user resized it. A size the form has
    // already is let be.
    static void Resized(TForm& form, int clientWidth, int clientHeight);
    // The frame's size became known or changed.
    static void FrameChanged(TForm& form);
    // The screen's work area changed its size (a phone turned, the page's window resized):
    // a window placed by the program is centred in it again.
    static void WorkAreaChanged(TForm& form);
    // The window moved to a screen of another density, or the screen's changed.
    static void DpiChanged(TForm& form, int dpi);
    // Faces came in that the form's texts were measured without: they are measured again.
    static void FacesChanged(TForm& form);
    // A key reached the form; true when the form used it.
    static bool KeyPressed(TForm& form, const TKeyPress& key);
    static void MenuChosen(TForm& form, int command);
    static void Clicked(TButton& button);
    // A finger on a button grid's area, at a point of the client area in its pixels.
    static void Touched(TButtonGrid& grid, TFinger finger, int x, int y);
    // The text a box holds now, after a user's edit.
    static void TextEdited(TRichEdit& edit, const std::string& text);
    // The form's backing image, for controls drawn over it.
    static const TSurface& Surface(const TForm& form);
    // No face is installed for the font's name nor for any of its stand-ins: the user is
    // told, once in the whole run, on the error stream.
    static void FaceMissing(const std::string& name);
};

} // namespace Native
} // namespace Tk
