// Top-level windows with a client area, an optional menu bar and a canvas.
#pragma once

#include "toolkit/Canvas.h"
#include "toolkit/Control.h"
#include "toolkit/Graphics.h"
#include "toolkit/Object.h"
#include "toolkit/Scale.h"
#include "toolkit/Surface.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tk {

class TButtonGrid;
class TMainMenu;
class TMenuItem;
namespace Native {
class TFormPeer;
struct Events;
struct TFormState;
struct TMenuEntry;
} // namespace Native

// The part of the screen windows are placed in: the desktop less its panels. A test hook: the
// program itself never asks.
TRect ScreenWorkArea();

enum class TBorderStyle { Single, Sizeable };
enum class TFormStyle { Normal, StayOnTop };

// Told of every key pressed on the form before its focused control; true when handled.
using TKeyPressEvent = std::function<bool(TObject* Sender, const TKeyEvent& key)>;

class TForm : public TObject {
  public:
    // Controls made on the form start with its font.
    explicit TForm(const TFont& font = {});
    ~TForm() override;

    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return FCaption; }

    // The area below the menu bar, where controls sit and the canvas draws.
    void SetClientSize(int width, int height);
    int ClientWidth() const { return FClientWidth; }
    int ClientHeight() const { return FClientHeight; }
    // The outer size, frame and title bar included: kept until the platform tells the
    // frame's size, then turned into the client size.
    void SetOuterSize(int width, int height);
    // The outer frame on the screen.
    int Width() const;
    int Height() const;
    int Left() const;
    int Top() const;

    // Single: fixed size. Either way the title bar has only the system menu and close box.
    void SetBorderStyle(TBorderStyle style);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetFormStyle(TFormStyle style);
    TFormStyle FormStyle() const { return FFormStyle; }
    // Whether the shown window really stays above the others, as the platform keeps it.
    bool StaysOnTop() const;
    void SetColor(TColor color);
    TColor Color() const { return FColor; }
    // Opacity 0..255 of the whole window.
    void SetAlphaBlend(int value);
    int AlphaBlend() const { return FAlpha; }
    void SetIcon(const TBitmap& icon);
    const TFont& Font() const { return FFont; }
    void SetMenu(TMainMenu* menu);
    TMainMenu* Menu() const { return FMenu; }
    // Closing by the close box only hides the window; otherwise its native window goes.
    void SetHideOnClose(bool hide) { FHideOnClose = hide; }
    // Escape closes the window as its close box does, after the form's own key handler.
    void SetCloseOnEscape(bool close) { FCloseOnEscape = close; }

    // Show centres the window's outer frame in the screen's work area the first time (a frame
    // larger than the area starts at its top left corner, the title bar on the screen), and
    // brings it to the front. The native window is made then, not before. A frame that would
    // not fit the area at the screen's density takes the largest that fits, never below one
    // logical pixel to one of the screen's.
    void Show();
    void Hide();
    bool Visible() const;
    // Makes the window the active one, with the keyboard focus.
    void SetFocus();
    bool Active() const;
    // Closes as the close box does.
    void Close();
    // Paints the window again from what it keeps.
    void Repaint();
    // Test hooks: what the client area shows now, controls included; whether the native
    // window exists yet.
    TBitmap Snapshot();
    bool HandleAllocated() const { return FPeer != nullptr; }
    // Makes the native window, hidden, if it is not there yet.
    Native::TFormPeer& HandleNeeded();

    TCanvas& Canvas() { return FCanvas; }
    // The form's screen's pixels per logical one; sizes and bounds stay logical, the outer
    // frame (Left, Top, Width, Height) and the snapshot are in the screen's pixels.
    const TScale& Scale() const { return FScale; }

    TNotifyEvent OnCreate;
    TKeyPressEvent OnKeyPress;

  private:
    friend class TButtonGrid;
    friend class TControl;
    friend struct Native::Events;
    void Register(TControl& control);
    void Unregister(TControl& control);
    void Register(TButtonGrid& grid);
    void Unregister(TButtonGrid& grid);
    void DestroyPeer();
    void PlaceOnScreen();
    void FitScale();
    void FitOuterSize();
    void CloseRequested();
    bool KeyPressed(const TKeyEvent& key, bool repeat);
    // What the native window is made with.
    Native::TFormState State();
    void SendMenu();
    std::vector<Native::TMenuEntry> MenuEntries();
    void Rescale(int dpi);
    // Each control's font, bounds and state sent again, its texts measured anew.
    void Relayout();
    void ResizeSurface(int width, int height);

    enum class TPlacement { NotYet, Provisional, Done };

    std::unique_ptr<Native::TFormPeer> FPeer;
    std::vector<TControl*> FControls; // in tab order
    std::vector<TButtonGrid*> FGrids;
    std::vector<TMenuItem*> FCommands; // the native menu's commands, by number
    std::vector<TBitmap> FMenuIcons;   // the menu's pictures at the form's scale
    TScale FScale;
    int FScreenDpi = TScale::Logical;              // the density of the screen the window is on
    int FSurfaceWidth = 200, FSurfaceHeight = 100; // logical
    TSurface FSurface;
    TCanvas FCanvas{FSurface};
    std::string FCaption;
    TMainMenu* FMenu = nullptr;
    std::optional<TBitmap> FIcon;
    TFont FFont;
    TColor FColor = clBtnFace;
    TBorderStyle FBorderStyle = TBorderStyle::Single;
    TFormStyle FFormStyle = TFormStyle::Normal;
    int FClientWidth = 200, FClientHeight = 100;
    std::optional<std::pair<int, int>> FWantedOuter;
    TPlacement FPlacement = TPlacement::NotYet;
    int FAlpha = 255;
    bool FHideOnClose = false;
    bool FCloseOnEscape = false;
};

} // namespace Tk
