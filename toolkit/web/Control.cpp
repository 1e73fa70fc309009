// What every control's element on the page does alike: bounds, visibility, state, font,
// colours, alignment, accessible name and focus.
#include "Web.h"

namespace Tk::WebBackend {

namespace {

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

TControlPeer::TControlPeer(Native::TFormPeer& form, const char* kind) : FId(NextId()) {
    TkControlCreate(FId, FormId(form), kind);
}
TControlPeer::~TControlPeer() {
    Forget(FId);
    TkControlDestroy(FId);
}
void TControlPeer::SetBounds(const TRect& b) {
    TkControlBounds(FId, b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top);
}
void TControlPeer::SetVisible(bool visible) {
    TkControlVisible(FId, visible);
}
void TControlPeer::SetEnabled(bool enabled) {
    TkControlEnabled(FId, enabled);
}
void TControlPeer::SetFont(const TFont& font) {
    TkControlFont(FId, Families(font).c_str(), font.Height, font.Bold, font.Italic,
                  Rgb(font.Color));
}
void TControlPeer::SetText(const std::string& utf8) {
    TkControlText(FId, utf8.c_str());
}
void TControlPeer::SetColor(TColor color) {
    TkControlBackground(FId, std::int32_t(Rgb(color)));
}
void TControlPeer::SetAlignment(TAlignment alignment) {
    TkControlAlign(FId, AlignName(alignment));
}
void TControlPeer::SetAccessibleName(const std::string& name) {
    TkControlName(FId, name.c_str());
}
void TControlPeer::SetFocus() {
    TkControlFocus(FId);
}
bool TControlPeer::Focused() const {
    return TkControlFocused(FId);
}

} // namespace Tk::WebBackend
