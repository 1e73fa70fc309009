// Native::Events: every call a backend makes back into the library, what the user or the
// platform did, arriving here and handed to the form, control or application it is for.
#include "toolkit/Application.h"
#include "toolkit/ButtonGrid.h"
#include "toolkit/Forms.h"
#include "toolkit/Menus.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/native/Native.h"

#include <cstdio>

namespace Tk::Native {

// Only NoDisplay uses display; each line carries its own newline.
std::string Events::NoticeLine(TNotice notice, const std::string& display) {
    switch (notice) {
    case TNotice::NoDisplay:
        return TApplication::Identity().Line("cannot open display \"" + display + "\"\n");
    case TNotice::DisplayLost:
        return TApplication::Identity().Line("the connection to the display was lost\n");
    case TNotice::NoReader:
        return TApplication::Identity().Line(
            "the session bus does not answer: screen readers will not follow the windows\n");
    }
    return {};
}

void Events::NoScreen() {
    Application().FNoScreen = true;
}

// Closing a form that is neither the main form nor hidden on close destroys its peer before this
// returns, so the backend must not touch that peer afterwards.
void Events::CloseRequested(TForm& form) {
    form.CloseRequested();
}

// Sizes arrive in device pixels. A report of the size the form already has is dropped, so
// FWantedOuter survives it for FrameChanged to fit again.
void Events::Resized(TForm& form, int clientWidth, int clientHeight) {
    if (clientWidth == form.FScale(form.FClientWidth) &&
        clientHeight == form.FScale(form.FClientHeight))
        return;
    form.FWantedOuter.reset(); // the user's size from now on
    form.FClientWidth = form.FScale.ToLogical(clientWidth);
    form.FClientHeight = form.FScale.ToLogical(clientHeight);
    form.ResizeSurface(form.FClientWidth, form.FClientHeight);
}

// With the frame known, a wanted 400 by 300 and extents of 4, 30, 4, 4 give, at scale 1, a client
// area of 392 by 266. The wish is then dropped, so later frame changes leave the size alone.
void Events::FrameChanged(TForm& form) {
    form.FitOuterSize();
    form.FWantedOuter.reset();
    if (form.FPlacement == TForm::TPlacement::Provisional)
        form.PlaceOnScreen();
}

// A form not placed yet is skipped, since Show places it.
void Events::WorkAreaChanged(TForm& form) {
    if (form.FPeer && form.FPlacement != TForm::TPlacement::NotYet)
        form.PlaceOnScreen();
}

void Events::DpiChanged(TForm& form, int dpi) {
    form.FScreenDpi = dpi;
    form.Rescale(dpi);
    if (form.FPeer && form.FPlacement != TForm::TPlacement::NotYet)
        form.FitScale();
}

void Events::FacesChanged(TForm& form) {
    form.Relayout();
}

bool Events::KeyPressed(TForm& form, const TKeyPress& key) {
    return form.KeyPressed(key.Key, key.Repeat);
}

// The command is the entry's index in FCommands, refilled by MenuEntries; a number outside the
// present list is ignored.
void Events::MenuChosen(TForm& form, int command) {
    if (command >= 0 && command < int(form.FCommands.size()))
        form.FCommands[std::size_t(command)]->Click();
}

void Events::Clicked(TButton& button) {
    button.Click();
}

// The backend's point is in device pixels, while the grid's cells are logical.
void Events::Touched(TButtonGrid& grid, TFinger finger, int x, int y) {
    const TScale& scale = grid.FOwner.Scale();
    grid.Touch(finger, scale.ToLogical(x), scale.ToLogical(y));
}

void Events::TextEdited(TRichEdit& edit, const std::string& text) {
    edit.FLines = TRichEdit::Split(text);
}

const TSurface& Events::Surface(const TForm& form) {
    return form.FSurface;
}

// Told once per run: a second missing face, whatever its name, stays silent.
void Events::FaceMissing(const std::string& name) {
    static bool told = false;
    if (told)
        return;
    told = true;
    const std::string line = TApplication::Identity().Line(
        "no installed font for \"" + name + "\" or its stand-ins; texts may show as empty boxes\n");
    std::fputs(line.c_str(), stderr);
}

} // namespace Tk::Native
