// Buttons, labels, static text, the read-only text box and the picture as the page's elements;
// button grids as the area of the page that takes their fingers.
#include "Web.h"

namespace Tk::WebBackend {

TWebButton::TWebButton(TButton& button, Native::TFormPeer& form) : TWebControl(form, "button") {
    Listen(FId, [&button] { Native::Events::Clicked(button); });
}
// Space and Enter press a focused button, as the browser does with the keyboard.
void TWebButton::PressKey(TKey key, bool repeat) {
    if (!repeat && (key == TKey::Space || key == TKey::Enter))
        TkControlClick(FId);
}

TWebLabel::TWebLabel(TLabel& label, Native::TFormPeer& form)
    : TWebControl(form, "label"), FLabel(label) {}
void TWebLabel::SetBounds(const TRect& bounds) {
    TWebControl::SetBounds(bounds);
    Invalidate();
}
void TWebLabel::SetFont(const TFont& font) {
    TWebControl::SetFont(font);
    Invalidate();
}
void TWebLabel::SetAccessibleName(const std::string& name) {
    TkControlName(FId, name == FLabel.Caption() ? "" : name.c_str());
}
void TWebLabel::Invalidate() {
    const TLabel::TTextOrigin origin = FLabel.TextOrigin();
    const int ascent = Native::MeasureText(FLabel.Font(), FLabel.Caption()).Ascent;
    TkLabelText(FId, FLabel.Caption().c_str(), origin.X, origin.Baseline, ascent);
    TkControlBackground(FId, Rgb(FLabel.Color()));
}

TWebStaticText::TWebStaticText(TStaticText&, Native::TFormPeer& form)
    : TWebControl(form, "static") {}

TWebRichEdit::TWebRichEdit(TRichEdit&, Native::TFormPeer& form) : TWebControl(form, "memo") {}

TWebButtonGrid::TWebButtonGrid(TButtonGrid& grid, Native::TFormPeer& form) : FId(NextId()) {
    TkGridCreate(FId, FormId(form));
    Listen(FId, [&grid](int finger, int x, int y) {
        Native::Events::Touched(grid, TFinger(finger), x, y);
    });
}
TWebButtonGrid::~TWebButtonGrid() {
    Unlisten(FId);
    TkGridDestroy(FId);
}
void TWebButtonGrid::SetArea(const TRect& a) {
    TkGridArea(FId, a.Left, a.Top, a.Right - a.Left, a.Bottom - a.Top);
}
void TWebButtonGrid::Preview(const Native::TControlPeer* button) {
    TkGridPreview(FId, button ? static_cast<const TWebControl*>(button)->Id() : 0);
}

} // namespace Tk::WebBackend
