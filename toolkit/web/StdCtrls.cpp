// Buttons, labels, static text, the read-only text box and the picture as the page's elements;
// button grids as the area of the page that takes their fingers.
#include "toolkit/web/Web.h"

namespace Tk::WebBackend {

TWebButton::TWebButton(TButton& button, Native::TFormPeer& form, const Native::TControlState& state)
    : TWebControl(form, "button", state) {
    Listen(FId, [&button] { Native::Events::Clicked(button); });
    SetText(state.Text);
    Finish(state);
}
// Space and Enter press a focused button, as the browser does with the keyboard.
void TWebButton::PressKey(TKey key, bool repeat) {
    if (!repeat && (key == TKey::Space || key == TKey::Enter))
        TkControlClick(FId);
}

TWebLabel::TWebLabel(Native::TFormPeer& form, const Native::TControlState& state)
    : TWebControl(form, "label", state), FCaption(state.Text), FOrigin(state.TextOrigin) {
    ShowText();
    SetColor(state.Color);
    Finish(state);
}
void TWebLabel::SetText(const std::string& caption) {
    FCaption = caption;
    ShowText();
}
void TWebLabel::SetTextOrigin(const Native::TTextOrigin& origin) {
    FOrigin = origin;
    ShowText();
}
void TWebLabel::SetAccessibleName(const std::string& name) {
    TkControlName(FId, name == FCaption ? "" : name.c_str());
}
void TWebLabel::ShowText() {
    TkLabelText(FId, FCaption.c_str(), FOrigin.X, FOrigin.Baseline, FOrigin.Ascent);
}

TWebStaticText::TWebStaticText(Native::TFormPeer& form, const Native::TControlState& state)
    : TWebControl(form, "static", state) {
    SetAlignment(state.Alignment);
    SetColor(state.Color);
    SetText(state.Text);
    Finish(state);
}

// Read-only and no tab stop: the page's style for the kind.
TWebRichEdit::TWebRichEdit(Native::TFormPeer& form, const Native::TControlState& state)
    : TWebControl(form, "memo", state) {
    SetColor(state.Color);
    SetText(state.Text);
    Finish(state);
}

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
