// Forms: the form's state and its rules about size, closing and keys; the backend only obeys.
#include "toolkit/Forms.h"
#include "toolkit/Application.h"
#include "toolkit/ButtonGrid.h"
#include "toolkit/Menus.h"
#include "toolkit/native/Native.h"

#include <algorithm>

namespace Tk {

using Native::TFormPeer;

TForm::TForm(const TFont& font) : FSurface(200, 100, clBtnFace), FFont(font) {
    FSurface.OnChange = [this](const TRect& area) {
        if (FPeer)
            FPeer->InvalidateSurface(area);
    };
}

TForm::~TForm() {
    DestroyPeer();
}

// The grids' and controls' native parts go before the window they are on.
void TForm::DestroyPeer() {
    for (TButtonGrid* grid : FGrids)
        grid->DestroyPeer();
    for (TControl* control : FControls)
        control->DestroyPeer();
    FPeer.reset();
}

void TForm::Register(TControl& control) {
    FControls.push_back(&control);
    if (FPeer)
        control.CreatePeer(*FPeer);
}

void TForm::Unregister(TControl& control) {
    std::erase(FControls, &control);
}

void TForm::Register(TButtonGrid& grid) {
    FGrids.push_back(&grid);
    if (FPeer)
        grid.CreatePeer(*FPeer);
}

void TForm::Unregister(TButtonGrid& grid) {
    std::erase(FGrids, &grid);
}

TFormPeer& TForm::HandleNeeded() {
    if (FPeer)
        return *FPeer;
    FPeer = Native::MakeFormPeer(*this, State());
    FScreenDpi = FPeer->Dpi();
    Rescale(FScreenDpi); // the window's scale, known once it is made: its sizes at it
    for (TControl* control : FControls)
        control->CreatePeer(*FPeer);
    for (TButtonGrid* grid : FGrids)
        grid->CreatePeer(*FPeer);
    FitOuterSize();
    return *FPeer;
}

// At the form's scale so far.
Native::TFormState TForm::State() {
    Native::TFormState state;
    state.Caption = FCaption;
    state.Sizeable = FBorderStyle == TBorderStyle::Sizeable;
    state.StayOnTop = FFormStyle == TFormStyle::StayOnTop;
    state.Alpha = FAlpha;
    state.Icon = FIcon ? &*FIcon : Application().Icon();
    state.Menu = MenuEntries();
    state.MenuDpi = FScale.Dpi;
    state.ClientWidth = FScale(FClientWidth);
    state.ClientHeight = FScale(FClientHeight);
    return state;
}

// Each setter sends the native window only a value that differs from what it has.
void TForm::SetCaption(const std::string& caption) {
    if (caption == FCaption)
        return;
    FCaption = caption;
    if (FPeer)
        FPeer->SetCaption(caption);
}

void TForm::SetClientSize(int width, int height) {
    FClientWidth = std::max(width, 0);
    FClientHeight = std::max(height, 0);
    ResizeSurface(FClientWidth, FClientHeight);
    if (FPeer)
        FPeer->SetClientSize(FScale(FClientWidth), FScale(FClientHeight));
}

// The surface only grows: a drawing beyond a smaller client area comes back with it.
void TForm::ResizeSurface(int width, int height) {
    FSurfaceWidth = std::max(FSurfaceWidth, width);
    FSurfaceHeight = std::max(FSurfaceHeight, height);
    FSurface.Resize(FScale(FSurfaceWidth), FScale(FSurfaceHeight), FColor);
}

// The surface made anew at the screen's scale, the canvas's drawing drawn again on it, and
// the native window and controls given their sizes and fonts at that scale.
void TForm::Rescale(int dpi) {
    const TScale scale{dpi};
    if (scale == FScale)
        return;
    FScale = scale;
    FSurface.Fill({0, 0, FSurface.Width(), FSurface.Height()}, FColor);
    ResizeSurface(FSurfaceWidth, FSurfaceHeight);
    FCanvas.Redraw(FScale);
    if (!FPeer)
        return;
    SendMenu();
    FPeer->SetClientSize(FScale(FClientWidth), FScale(FClientHeight));
    Relayout();
    FSurface.Changed({0, 0, FSurface.Width(), FSurface.Height()});
}

void TForm::Relayout() {
    for (TControl* control : FControls)
        control->Rescaled();
    for (TButtonGrid* grid : FGrids)
        grid->SendArea();
}

void TForm::SetOuterSize(int width, int height) {
    FWantedOuter = {width, height};
    FitOuterSize();
}

// The wanted outer size becomes a client size: by the frame as far as the platform knows it,
// and again once it knows it all. Where no window manager frames the window, what it knows
// first (the menu bar) is all there is.
void TForm::FitOuterSize() {
    TRect extents;
    if (!FWantedOuter || !FPeer)
        return;
    FPeer->FrameExtents(extents);
    const auto [width, height] = *FWantedOuter;
    SetClientSize(FScale.ToLogical(FScale(width) - extents.Left - extents.Right),
                  FScale.ToLogical(FScale(height) - extents.Top - extents.Bottom));
}

int TForm::Width() const {
    if (FPeer) {
        const TRect frame = FPeer->Frame();
        return frame.Right - frame.Left;
    }
    return FWantedOuter ? FWantedOuter->first : FClientWidth;
}
int TForm::Height() const {
    if (FPeer) {
        const TRect frame = FPeer->Frame();
        return frame.Bottom - frame.Top;
    }
    return FWantedOuter ? FWantedOuter->second : FClientHeight;
}
int TForm::Left() const {
    return FPeer ? FPeer->Frame().Left : 0;
}
int TForm::Top() const {
    return FPeer ? FPeer->Frame().Top : 0;
}

void TForm::SetBorderStyle(TBorderStyle style) {
    if (style == FBorderStyle)
        return;
    FBorderStyle = style;
    if (FPeer)
        FPeer->SetSizeable(style == TBorderStyle::Sizeable);
}

void TForm::SetFormStyle(TFormStyle style) {
    if (style == FFormStyle)
        return;
    FFormStyle = style;
    if (FPeer)
        FPeer->SetStayOnTop(style == TFormStyle::StayOnTop);
}

bool TForm::StaysOnTop() const {
    return FPeer && FPeer->StaysOnTop();
}

void TForm::SetColor(TColor color) {
    FColor = color;
    FSurface.Fill({0, 0, FSurface.Width(), FSurface.Height()}, color);
    FCanvas.ClearSteps();
    FSurface.Changed({0, 0, FSurface.Width(), FSurface.Height()});
    for (TControl* control : FControls)
        control->FormColorChanged();
}

void TForm::SetAlphaBlend(int value) {
    if (std::clamp(value, 0, 255) == FAlpha)
        return;
    FAlpha = std::clamp(value, 0, 255);
    if (FPeer)
        FPeer->SetOpacity(FAlpha);
}

void TForm::SetIcon(const TBitmap& icon) {
    FIcon = icon;
    if (FPeer)
        FPeer->SetIcon(icon);
}

void TForm::Show() {
    TFormPeer& peer = HandleNeeded();
    if (FPlacement == TPlacement::NotYet)
        PlaceOnScreen();
    peer.Show();
}

void TForm::Hide() {
    if (FPeer)
        FPeer->Hide();
}

bool TForm::Visible() const {
    return FPeer && FPeer->Visible();
}

void TForm::SetFocus() {
    if (FPeer)
        FPeer->Activate();
}

bool TForm::Active() const {
    return FPeer && FPeer->Active();
}

void TForm::Close() {
    if (FPeer)
        CloseRequested();
}

// The main form ends the program; any other is hidden, or its native window goes.
void TForm::CloseRequested() {
    if (this == Application().MainForm()) {
        Application().Terminate();
        return;
    }
    FPeer->Hide();
    if (FHideOnClose)
        return;
    DestroyPeer();
    FPlacement = TPlacement::NotYet;
}

void TForm::Repaint() {
    if (FPeer)
        FPeer->Repaint();
}

TBitmap TForm::Snapshot() {
    return HandleNeeded().Snapshot();
}

// Auto-repeat never presses anything again; then the form's handler, Escape, the focused
// control, then the shortcuts.
bool TForm::KeyPressed(const TKeyEvent& key, bool repeat) {
    const bool presses = key.Key == TKey::Enter || key.Key == TKey::Space || key.Char != 0;
    if (repeat && presses)
        return true;
    if (OnKeyPress && OnKeyPress(this, key))
        return true;
    if (FCloseOnEscape && key.Key == TKey::Escape) {
        Close();
        return true;
    }
    for (TControl* control : FControls)
        if (control->Focused())
            if (control->KeyPressed(key))
                return true;
    if (key.Key == TKey::F10 && !key.Ctrl && !key.Alt && FMenu) {
        FPeer->OpenMenu();
        return true;
    }
    if (FMenu)
        if (TMenuItem* item = FMenu->Items().FindShortCut(key)) {
            item->Click();
            return true;
        }
    return false;
}

} // namespace Tk
