// Buttons, labels, static text and text boxes: their state and layout, once.
#include "toolkit/StdCtrls.h"
#include "native/Native.h"
#include "toolkit/Forms.h"

#include <algorithm>

namespace Tk {

TButton::TButton(TForm& owner) : TControl(owner) {}

std::unique_ptr<Native::TControlPeer> TButton::MakePeer(Native::TFormPeer& form) {
    return Native::MakeButtonPeer(*this, form);
}

void TButton::ApplyState() {
    Peer()->SetText(FCaption);
}

void TButton::SetCaption(const std::string& caption) {
    if (caption == FCaption)
        return;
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

bool TButton::KeyPressed(const TKeyEvent& key) {
    if (key.Ctrl || key.Alt || (key.Key != TKey::Enter && key.Key != TKey::Space))
        return false;
    Click();
    return true;
}

TLabel::TLabel(TForm& owner) : TControl(owner) {}

std::unique_ptr<Native::TControlPeer> TLabel::MakePeer(Native::TFormPeer& form) {
    return Native::MakeLabelPeer(*this, form);
}

void TLabel::ApplyState() {
    Peer()->SetBounds(Owner().Scale()({Left(), Top(), Left() + Width(), Top() + Height()}));
    Peer()->SetText(FCaption);
}

void TLabel::SetBounds(int left, int top, int width, int height) {
    if (left == Left() && top == Top() && width == TControl::Width() && height == Height())
        return;
    TControl::SetBounds(left, top, width, height);
    if (Peer())
        ApplyState();
}

// Measured only when asked for, so that a label never shown costs no font.
int TLabel::Width() const {
    const int set = TControl::Width();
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
        ApplyState();
    CaptionChanged();
}

void TLabel::SetAutoSize(bool autoSize) {
    FAutoSize = autoSize;
    if (Peer())
        ApplyState();
}

void TLabel::SetAlignment(TAlignment alignment) {
    FAlignment = alignment;
    Invalidate();
}

TColor TOwnColor::Of(const TControl& control) const {
    return FColor.value_or(control.Owner().Color());
}

TColor TLabel::Color() const {
    return FColor.Of(*this);
}

void TLabel::SetColor(TColor color) {
    FColor.Set(color);
    Invalidate();
}

// In the native control's pixels, measured in the font it draws with.
TLabel::TTextOrigin TLabel::TextOrigin() const {
    const TScale& scale = Owner().Scale();
    const Native::TTextMetrics m = Native::MeasureText(scale(Font()), FCaption);
    const int width = scale(Left() + Width()) - scale(Left());
    const int height = scale(Top() + Height()) - scale(Top());
    TTextOrigin origin;
    if (FAlignment == TAlignment::Center)
        origin.X = (width - m.Advance) / 2;
    else if (FAlignment == TAlignment::RightJustify)
        origin.X = width - m.Advance;
    origin.Baseline =
        m.LineHeight <= height ? m.Ascent : (height - m.InkTop - m.InkBottom) / 2 + m.InkTop;
    return origin;
}

TStaticText::TStaticText(TForm& owner) : TControl(owner) {}

std::unique_ptr<Native::TControlPeer> TStaticText::MakePeer(Native::TFormPeer& form) {
    return Native::MakeStaticTextPeer(*this, form);
}

void TStaticText::ApplyState() {
    Peer()->SetAlignment(FAlignment);
    Peer()->SetColor(Color());
    Peer()->SetText(FCaption);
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
    FAlignment = alignment;
    if (Peer())
        Peer()->SetAlignment(alignment);
}

TColor TStaticText::Color() const {
    return FColor.Of(*this);
}

void TStaticText::FormColorChanged() {
    if (Peer())
        Peer()->SetColor(Color());
}

void TStaticText::SetColor(TColor color) {
    FColor.Set(color);
    if (Peer())
        Peer()->SetColor(color);
}

TRichEdit::TRichEdit(TForm& owner) : TControl(owner) {}

std::unique_ptr<Native::TControlPeer> TRichEdit::MakePeer(Native::TFormPeer& form) {
    return Native::MakeRichEditPeer(*this, form);
}

void TRichEdit::ApplyState() {
    Peer()->Refresh();
    Peer()->SetColor(FColor);
    Peer()->SetText(Join(FLines));
}

std::string TRichEdit::Join(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\n" : "") + lines[i];
    return text;
}

// A line ends in '\n', "\r\n" or a lone '\r', as the platforms' text boxes end them.
std::vector<std::string> TRichEdit::Split(const std::string& text) {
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
    FLines = lines.empty() ? std::vector<std::string>{""} : lines;
    if (Peer())
        Peer()->SetText(Join(FLines));
}

std::vector<std::string> TRichEdit::Lines() const {
    return FLines;
}

void TRichEdit::SetReadOnly(bool readOnly) {
    FReadOnly = readOnly;
    if (Peer())
        ApplyState();
}

void TRichEdit::SetTabStop(bool tabStop) {
    FTabStop = tabStop;
    if (Peer())
        ApplyState();
}

void TRichEdit::SetColor(TColor color) {
    FColor = color;
    if (Peer())
        Peer()->SetColor(color);
}

int TRichEdit::SelectAll() {
    return PeerNeeded().SelectAll();
}

void Native::Events::Clicked(TButton& button) {
    button.Click();
}

void Native::Events::TextEdited(TRichEdit& edit, const std::string& text) {
    edit.FLines = TRichEdit::Split(text);
}

} // namespace Tk
