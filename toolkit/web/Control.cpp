// What every control's element on the page does alike: bounds, visibility, state, font,
// colours, alignment, accessible name and focus.
#include "toolkit/web/Web.h"

namespace Tk::WebBackend {

namespace {

// Left is also the answer for a value outside the three cases, so the page is always given a name.
const char* AlignName(TAlignment alignment) {
    switch (alignment) {
    case TAlignment::Center:
        return "center";
    case TAlignment::RightJustify:
        return "right";
    case TAlignment::LeftJustify:
        break;
    }
    return "left";
}

} // namespace

// The element is created first because each later call finds it by FId. Text, colour and alignment
// are not sent here; a derived control that needs them sets them itself before calling Finish.
TWebControl::TWebControl(Native::TFormPeer& form, const char* kind,
                         const Native::TControlState& state)
    : FId(NextId()) {
    TkControlCreate(FId, FormId(form), kind);
    TWebControl::SetFont(state.Font);
    TWebControl::SetBounds(state.Bounds);
    TWebControl::SetEnabled(state.Enabled);
}
// Visibility comes last, so the element already has its name and settings when it appears.
void TWebControl::Finish(const Native::TControlState& state) {
    SetAccessibleName(state.AccessibleName);
    SetVisible(state.Visible);
}
// The listener is dropped before the element it belongs to.
TWebControl::~TWebControl() {
    Unlisten(FId);
    TkControlDestroy(FId);
}
// The page wants a size, not the far edges: Left 10 and Right 90 are sent as a left of 10 and a
// width of 80.
void TWebControl::SetBounds(const TRect& b) {
    TkControlBounds(FId, b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top);
}
void TWebControl::SetVisible(bool visible) {
    TkControlVisible(FId, visible);
}
void TWebControl::SetEnabled(bool enabled) {
    TkControlEnabled(FId, enabled);
}
// The text colour travels with the font, so changing it means sending the whole font again.
void TWebControl::SetFont(const TFont& font) {
    TkControlFont(FId, Families(font).c_str(), font.Height, font.Bold, font.Italic,
                  Rgb(font.Color));
}
void TWebControl::SetText(const std::string& utf8) {
    TkControlText(FId, utf8.c_str());
}
void TWebControl::SetColor(TColor color) {
    TkControlBackground(FId, Rgb(color));
}
void TWebControl::SetAlignment(TAlignment alignment) {
    TkControlAlign(FId, AlignName(alignment));
}
void TWebControl::SetAccessibleName(const std::string& name) {
    TkControlName(FId, name.c_str());
}
void TWebControl::SetFocus() {
    TkControlFocus(FId);
}
bool TWebControl::Focused() const {
    return TkControlFocused(FId);
}

} // namespace Tk::WebBackend
