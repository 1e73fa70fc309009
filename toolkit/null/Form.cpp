// Forms in memory: what each was sent, its frame on the screen, its controls' focus, and the
// one active form.
#include "toolkit/Surface.h"
#include "toolkit/null/Null.h"

#include <algorithm>

namespace Tk::NullBackend {

namespace {
const TNullForm* ActiveForm = nullptr; // the one window with the keyboard, if any
} // namespace

TNullForm::TNullForm(TForm& form, const Native::TFormState& state)
    : FForm(form), FCaption(state.Caption), FMenu(state.Menu), FClientWidth(state.ClientWidth),
      FClientHeight(state.ClientHeight), FAlpha(state.Alpha), FSizeable(state.Sizeable),
      FOnTop(state.StayOnTop) {}

TNullForm::~TNullForm() {
    if (ActiveForm == this)
        ActiveForm = nullptr;
}

void TNullForm::SetMenu(const std::vector<Native::TMenuEntry>& entries, int) {
    FMenu = entries;
}

void TNullForm::SetClientSize(int width, int height) {
    FClientWidth = width;
    FClientHeight = height;
}

TRect TNullForm::Frame() const {
    TRect extents;
    FrameExtents(extents);
    return {FLeft, FTop, FLeft + extents.Left + FClientWidth + extents.Right,
            FTop + extents.Top + FClientHeight + extents.Bottom};
}

// Known from the start: no window manager frames the window later. The menu bar never wraps.
bool TNullForm::FrameExtents(TRect& extents) const {
    const bool bar = std::any_of(FMenu.begin(), FMenu.end(),
                                 [](const Native::TMenuEntry& entry) { return entry.OnBar; });
    extents = {BorderWidth, BorderWidth + CaptionHeight + (bar ? MenuBarHeight : 0), BorderWidth,
               BorderWidth};
    return true;
}

void TNullForm::MoveFrameTo(int left, int top) {
    FLeft = left;
    FTop = top;
}

// Shown, a window comes to the front with the keyboard, as a new window does on a desktop.
void TNullForm::Show() {
    FVisible = true;
    ActiveForm = this;
}

void TNullForm::Hide() {
    FVisible = false;
    if (ActiveForm == this)
        ActiveForm = nullptr;
}

// Only a shown window takes the keyboard.
void TNullForm::Activate() {
    if (FVisible)
        ActiveForm = this;
}

bool TNullForm::Active() const {
    return ActiveForm == this;
}

// The form's surface, and the controls over it in the order made.
TBitmap TNullForm::Snapshot() const {
    const TSurface& surface = Native::Events::Surface(FForm);
    TBitmap bitmap(FClientWidth, FClientHeight);
    for (int y = 0; y < FClientHeight && y < surface.Height(); ++y)
        for (int x = 0; x < FClientWidth && x < surface.Width(); ++x)
            bitmap.At(x, y) = surface.Pixel(x, y);
    for (const TNullControl* control : FControls)
        control->Paint(bitmap);
    return bitmap;
}

void TNullForm::Remove(const TNullControl& control) {
    std::erase(FControls, &control);
    if (FFocused == &control)
        FFocused = nullptr;
}

} // namespace Tk::NullBackend
