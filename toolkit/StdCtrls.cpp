// Buttons, labels, static text and text boxes: their state and layout, once.
#include "toolkit/StdCtrls.h"
#include "toolkit/Forms.h"
#include "toolkit/native/Native.h"

#include <algorithm>

namespace Tk {

TButton::TButton(TForm& owner) : TControl(owner) {}

std::unique_ptr<Native::TControlPeer> TButton::MakePeer(Native::TFormPeer& form,
                                                        const Native::TControlState& state) {
    return Native::MakeButtonPeer(*this, form, state);
}

// The form's colour around the face.
Native::TControlState TButton::State() const {
    // Starts from the shared control state and adds what a button needs. The peer is built from
    // this snapshot, so a value set before there is a peer reaches it here.
    Native::TControlState state = TControl::State();
    state.Text = FCaption;
    state.Color = Owner().Color();
    return state;
}

// Without a peer there is nothing to send: State() reads the form's colour when one is made.
void TButton::FormColorChanged() {
    if (Peer())
        Peer()->SetColor(Owner().Color());
}

void TButton::SetCaption(const std::string& caption) {
    if (caption == FCaption)
        return;
    // Stored whether or not there is a peer, since State() hands it to one made later. An equal
    // caption has already returned, so CaptionChanged() runs only on a real change.
    FCaption = caption;
    if (Peer())
        Peer()->SetText(caption);
    CaptionChanged();
}

// Decided here, whatever the platform's buttons would do with it.
void TButton::Click() {
    if (Visible() && Enabled() && OnClick)
        OnClick(this);
}

// Enter and Space press the button, but not with Ctrl or Alt held. The key counts as handled even
// when Click() does nothing because the button is hidden, disabled or has no handler.
bool TButton::KeyPressed(const TKeyEvent& key) {
    if (key.Ctrl || key.Alt || (key.Key != TKey::Enter && key.Key != TKey::Space))
        return false;
    Click();
    return true;
}

TLabel::TLabel(TForm& owner) : TControl(owner) {}

std::unique_ptr<Native::TControlPeer> TLabel::MakePeer(Native::TFormPeer& form,
                                                       const Native::TControlState& state) {
    // Remembers the origin the peer is made with, so that SendOwnLayout() can tell whether a later
    // one differs.
    FSentX = state.TextOrigin.X;
    FSentBaseline = state.TextOrigin.Baseline;
    FSentAscent = state.TextOrigin.Ascent;
    return Native::MakeLabelPeer(form, state);
}

Native::TControlState TLabel::State() const {
    Native::TControlState state = TControl::State();
    state.Text = FCaption;
    state.Color = Color();
    state.Alignment = FAlignment;
    state.TextOrigin = TextOrigin();
    return state;
}

// The origin follows the caption, the font and its faces, the bounds and the alignment.
void TLabel::SendOwnLayout() {
    if (!Peer())
        return;
    const Native::TTextOrigin origin = TextOrigin();
    // All three values must match to skip the call: a new font can move the ascent while X and the
    // baseline stay the same.
    if (origin.X == FSentX && origin.Baseline == FSentBaseline && origin.Ascent == FSentAscent)
        return;
    FSentX = origin.X;
    FSentBaseline = origin.Baseline;
    FSentAscent = origin.Ascent;
    Peer()->SetTextOrigin(origin);
}

void TLabel::FormColorChanged() {
    // A label with a colour of its own keeps it when the form's changes.
    if (Peer() && FColor.Follows())
        Peer()->SetColor(Color());
}

// Measured only when asked for, so that a label never shown costs no font.
int TLabel::Width() const {
    const int set = TControl::Width();
    // Sizing itself only widens the label: with a set width of 50, a text of 30 leaves 50 and a
    // text of 70 gives 70.
    return FAutoSize ? std::max(set, TextWidth()) : set;
}

int TLabel::TextWidth() const {
    if (FCaption.empty())
        return 0;
    const Native::TTextMetrics metrics = Native::MeasureText(Font(), FCaption);
    // Slanted script faces reach past their advance.
    return std::max(metrics.Advance, metrics.InkRight + 1);
}

void TLabel::SetCaption(const std::string& caption) {
    if (caption == FCaption)
        return; // nothing to paint again
    FCaption = caption;
    if (Peer())
        Peer()->SetText(caption);
    SendBounds(); // its width, where it sizes itself, and where its text starts
    CaptionChanged();
}

void TLabel::SetAutoSize(bool autoSize) {
    FAutoSize = autoSize;
    SendBounds();
}

void TLabel::SetAlignment(TAlignment alignment) {
    // No test for an equal alignment is needed, as SendOwnLayout() drops an origin that has not
    // changed.
    FAlignment = alignment;
    SendOwnLayout();
}

TColor TOwnColor::Of(const TControl& control) const {
    // The form's colour is looked up at each call and not stored, so a control without its own
    // colour follows later changes.
    return FColor.value_or(control.Owner().Color());
}

TColor TLabel::Color() const {
    return FColor.Of(*this);
}

void TLabel::SetColor(TColor color) {
    FColor.Set(color);
    if (Peer())
        Peer()->SetColor(color);
}

// In the native control's pixels, measured in the font it draws with.
Native::TTextOrigin TLabel::TextOrigin() const {
    const TScale& scale = Owner().Scale();
    const Native::TTextMetrics m = Native::MeasureText(scale(Font()), FCaption);
    // The difference of the scaled edges, not the scaled width, which can be a pixel off. At 120
    // dpi, Left 2 and Width 10 give 15 - 3 = 12, while 10 scaled alone rounds to 13.
    const int width = scale(Left() + Width()) - scale(Left());
    const int height = scale(Top() + Height()) - scale(Top());
    Native::TTextOrigin origin;
    // Negative when the text is wider than the label, so it overhangs both sides alike: width 50
    // and advance 60 give -5.
    if (FAlignment == TAlignment::Center)
        origin.X = (width - m.Advance) / 2;
    else if (FAlignment == TAlignment::RightJustify)
        origin.X = width - m.Advance;
    // A line that fits sits at the top of the label. A taller one is placed by its ink alone,
    // centred: height 12, InkTop 9 and InkBottom 1 give (12 - 10) / 2 + 9 = 10, which leaves one
    // pixel above and below the ink.
    origin.Baseline =
        m.LineHeight <= height ? m.Ascent : (height - m.InkTop - m.InkBottom) / 2 + m.InkTop;
    origin.Ascent = m.Ascent;
    return origin;
}

TStaticText::TStaticText(TForm& owner) : TControl(owner) {}

std::unique_ptr<Native::TControlPeer> TStaticText::MakePeer(Native::TFormPeer& form,
                                                            const Native::TControlState& state) {
    return Native::MakeStaticTextPeer(form, state);
}

Native::TControlState TStaticText::State() const {
    Native::TControlState state = TControl::State();
    state.Text = FCaption;
    state.Color = Color();
    state.Alignment = FAlignment;
    return state;
}

void TStaticText::SetCaption(const std::string& caption) {
    if (caption == FCaption)
        return;
    FCaption = caption;
    if (Peer())
        Peer()->SetText(caption);
    CaptionChanged();
}

void TStaticText::SetAlignment(TAlignment alignment) {
    if (alignment == FAlignment)
        return;
    FAlignment = alignment;
    if (Peer())
        Peer()->SetAlignment(alignment);
}

TColor TStaticText::Color() const {
    return FColor.Of(*this);
}

void TStaticText::FormColorChanged() {
    // Only a text without its own colour takes the form's new one.
    if (Peer() && FColor.Follows())
        Peer()->SetColor(Color());
}

void TStaticText::SetColor(TColor color) {
    FColor.Set(color);
    if (Peer())
        Peer()->SetColor(color);
}

TRichEdit::TRichEdit(TForm& owner) : TControl(owner) {}

std::unique_ptr<Native::TControlPeer> TRichEdit::MakePeer(Native::TFormPeer& form,
                                                          const Native::TControlState& state) {
    return Native::MakeRichEditPeer(*this, form, state);
}

Native::TControlState TRichEdit::State() const {
    Native::TControlState state = TControl::State();
    state.Text = Join(FLines);
    state.Color = FColor;
    state.ReadOnly = FReadOnly;
    state.TabStop = FTabStop;
    return state;
}

std::string TRichEdit::Join(const std::vector<std::string>& lines) {
    std::string text;
    // The break goes between lines, not after the last: "a" and "b" give "a\nb", and a single
    // empty line gives an empty text.
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\n" : "") + lines[i];
    return text;
}

// A line ends in '\n', "\r\n" or a lone '\r', as the platforms' text boxes end them.
std::vector<std::string> TRichEdit::Split(const std::string& text) {
    // Starts with one line, so an empty text gives one empty line and a closing break adds an
    // empty last one. "a\r\nb\rc" gives a, b and c.
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue; // the '\n' ends the line
        if (c == '\n' || c == '\r')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

void TRichEdit::SetLines(const std::vector<std::string>& lines) {
    // No lines become one empty line, the same form Split() gives for an empty text.
    FLines = lines.empty() ? std::vector<std::string>{""} : lines;
    if (Peer())
        Peer()->SetText(Join(FLines));
}

std::vector<std::string> TRichEdit::Lines() const {
    return FLines;
}

void TRichEdit::SetReadOnly(bool readOnly) {
    if (readOnly == FReadOnly)
        return;
    FReadOnly = readOnly;
    if (Peer())
        Peer()->SetReadOnly(readOnly);
}

void TRichEdit::SetTabStop(bool tabStop) {
    if (tabStop == FTabStop)
        return;
    FTabStop = tabStop;
    if (Peer())
        Peer()->SetTabStop(tabStop);
}

void TRichEdit::SetColor(TColor color) {
    FColor = color;
    if (Peer())
        Peer()->SetColor(color);
}

int TRichEdit::SelectAll() {
    // The result comes from the peer, so this cannot be skipped without one as the setters do.
    return PeerNeeded().SelectAll();
}

} // namespace Tk
