// Buttons, labels, static text, the read-only text box and the picture as the page's elements;
// button grids as the area of the page that takes their fingers.
#include "Web.h"

namespace Tk::WebBackend {

TButtonPeer::TButtonPeer(TButton& button, Native::TFormPeer& form) : TControlPeer(form, "button") {
    Listen(FId, [&button] { Native::Events::Clicked(button); });
}
// Space and Enter press a focused button, as the browser does with the keyboard.
void TButtonPeer::PressKey(TKey key, bool repeat) {
    if (!repeat && (key == TKey::Space || key == TKey::Enter))
        TkControlClick(FId);
}

TLabelPeer::TLabelPeer(TLabel& label, Native::TFormPeer& form)
    : TControlPeer(form, "label"), FLabel(label) {}
void TLabelPeer::SetBounds(const TRect& bounds) {
    TControlPeer::SetBounds(bounds);
    Invalidate();
}
void TLabelPeer::SetFont(const TFont& font) {
    TControlPeer::SetFont(font);
    Invalidate();
}
void TLabelPeer::SetAccessibleName(const std::string& name) {
    TkControlName(FId, name == FLabel.Caption() ? "" : name.c_str());
}
void TLabelPeer::Invalidate() {
    const TLabel::TTextOrigin origin = FLabel.TextOrigin();
    const int ascent = Native::MeasureText(FLabel.Font(), FLabel.Caption()).Ascent;
    TkLabelText(FId, FLabel.Caption().c_str(), origin.X, origin.Baseline, ascent);
    TkControlBackground(FId, std::int32_t(Rgb(FLabel.Color())));
}

TStaticTextPeer::TStaticTextPeer(TStaticText&, Native::TFormPeer& form)
    : TControlPeer(form, "static") {}

TRichEditPeer::TRichEditPeer(TRichEdit&, Native::TFormPeer& form) : TControlPeer(form, "memo") {}

TButtonGridPeer::TButtonGridPeer(TButtonGrid& grid, Native::TFormPeer& form) : FId(NextId()) {
    TkGridCreate(FId, FormId(form));
    Listen(FId, [&grid](int finger, int x, int y) {
        Native::Events::Touched(grid, TFinger(finger), x, y);
    });
}
TButtonGridPeer::~TButtonGridPeer() {
    Forget(FId);
    TkGridDestroy(FId);
}
void TButtonGridPeer::SetArea(const TRect& a) {
    TkGridArea(FId, a.Left, a.Top, a.Right - a.Left, a.Bottom - a.Top);
}
void TButtonGridPeer::Preview(const Native::TControlPeer* button) {
    TkGridPreview(FId, button ? static_cast<const TControlPeer*>(button)->Id() : 0);
}

} // namespace Tk::WebBackend
