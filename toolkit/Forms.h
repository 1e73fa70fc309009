// Top-level windows with a client area, an optional menu bar and a canvas.
#pragma once

#include "toolkit/Canvas.h"
#include "toolkit/Graphics.h"
#include "toolkit/Object.h"

#include <memory>
#include <string>

namespace Tk {

class TMainMenu;
struct TFormHandle;

enum class TBorderStyle { Single, Sizeable };
enum class TFormStyle { Normal, StayOnTop };

class TForm : public TObject {
  public:
    // Controls made on the form start with its font.
    explicit TForm(const TFont& font = {});
    ~TForm() override;

    void SetCaption(const std::string& caption);
    std::string Caption() const;

    // The area below the menu bar, where controls sit and the canvas draws.
    void SetClientSize(int width, int height);
    int ClientWidth() const;
    int ClientHeight() const;
    // The outer size, frame and title bar included, where the platform knows them.
    void SetOuterSize(int width, int height);
    int Width() const;
    int Height() const;
    int Left() const;
    int Top() const;

    // Single: fixed size. Either way the title bar has only the system menu and close box.
    void SetBorderStyle(TBorderStyle style);
    void SetFormStyle(TFormStyle style);
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetColor(TColor color);
    TColor Color() const { return FColor; }
    // Opacity 0..255 of the whole window.
    void SetAlphaBlend(int value);
    int AlphaBlend() const { return FAlpha; }
    void SetIcon(const TBitmap& icon);
    const TFont& Font() const { return FFont; }
    void SetMenu(TMainMenu* menu);
    TMainMenu* Menu() const { return FMenu; }
    // Closing by the close box only hides the window.
    void SetHideOnClose(bool hide) { FHideOnClose = hide; }
    bool HideOnClose() const { return FHideOnClose; }

    // Show centres the window on the screen the first time and brings it to the front.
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
    // What the client area shows now, controls included.
    TBitmap Snapshot() const;

    TCanvas& Canvas() { return *FCanvas; }
    TFormHandle& Handle() const { return *FHandle; }

    TNotifyEvent OnCreate;

  private:
    std::unique_ptr<TFormHandle> FHandle;
    std::unique_ptr<TCanvas> FCanvas;
    TMainMenu* FMenu = nullptr;
    TFont FFont;
    TColor FColor = clBtnFace;
    TFormStyle FFormStyle = TFormStyle::Normal;
    int FAlpha = 255;
    bool FHideOnClose = false;
};

} // namespace Tk
