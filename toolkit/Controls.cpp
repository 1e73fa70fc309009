// What labels and timers do alike on every platform.
#include "toolkit/ExtCtrls.h"
#include "toolkit/Forms.h"
#include "toolkit/StdCtrls.h"

#include <algorithm>

namespace Tk {

void TLabel::SetBounds(int left, int top, int width, int height) {
    // The width asked for stays as a floor: at 50 with text 80 wide, an auto-sized label becomes
    // 80, and a later caption 30 wide brings it back to 50.
    FMinWidth = width;
    TControl::SetBounds(left, top, width, height);
    Fit();
}

void TLabel::SetCaption(const std::string& caption) {
    FCaption = caption;
    Fit();
    Invalidate();
}

void TLabel::SetAutoSize(bool autoSize) {
    FAutoSize = autoSize;
    Fit();
}

void TLabel::Fit() {
    // Calls the base's SetBounds by name: the label's own would overwrite FMinWidth with the
    // fitted width and call Fit again without end.
    if (FAutoSize)
        TControl::SetBounds(Left(), Top(), std::max(FMinWidth, TextWidth()), Height());
}

void TLabel::SetTransparent(bool transparent) {
    FTransparent = transparent;
    Invalidate();
}

void TLabel::SetAlignment(TAlignment alignment) {
    FAlignment = alignment;
    Invalidate();
}

TColor TLabel::Color() const {
    // The form's colour shows through until SetColor sets FOwnColor.
    return FOwnColor ? FColor : Owner().Color();
}

void TLabel::SetColor(TColor color) {
    FColor = color;
    FOwnColor = true;
    Invalidate();
}

void TTimer::SetInterval(int milliseconds) {
    FInterval = milliseconds;
    Restart();
}

void TTimer::SetEnabled(bool enabled) {
    FEnabled = enabled;
    Restart();
}

} // namespace Tk
