// Buttons, labels, static text, the text box and the picture in memory. Buttons, static text
// and the picture only keep what they were sent (Control.cpp): a button's keys and clicks are
// the platform-free half's to decide. Labels draw themselves in a snapshot; the text box takes
// typed text where it is not read-only.
#include "Null.h"

#include <algorithm>

namespace Tk::NullBackend {

namespace {

void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += char(c);
        return;
    }
    const int length = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    static constexpr unsigned char Leads[] = {0, 0, 0xC0, 0xE0, 0xF0};
    text += char(Leads[length] | (c >> (6 * (length - 1))));
    for (int k = length - 2; k >= 0; --k)
        text += char(0x80 | ((c >> (6 * k)) & 0x3F));
}

// The last code point of UTF-8 text taken off.
void DropLast(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

} // namespace

void TRichEditPeer::Refresh() {
    if (Focused() && !CanFocus())
        FForm.PassFocusOn();
}

void TLabelPeer::Paint(TBitmap& client) const {
    if (!FVisible)
        return;
    const auto fill = [&client](TRect r, TColor colour) {
        for (int y = std::max(r.Top, 0); y < std::min(r.Bottom, client.Height); ++y)
            for (int x = std::max(r.Left, 0); x < std::min(r.Right, client.Width); ++x)
                client.At(x, y) = colour;
    };
    if (!FLabel.Transparent())
        fill(FBounds, FLabel.Color());
    const Native::TTextMetrics ink = Native::MeasureText(FFont, FLabel.Caption());
    if (!ink.InkRight)
        return;
    const TLabel::TTextOrigin origin = FLabel.TextOrigin();
    const int x = FBounds.Left + origin.X, y = FBounds.Top + origin.Baseline;
    fill({std::max(x, FBounds.Left), std::max(y - ink.InkTop, FBounds.Top),
          std::min(x + ink.InkRight + 1, FBounds.Right),
          std::min(y + ink.InkBottom, FBounds.Bottom)},
         FFont.Color);
}

int TRichEditPeer::SelectAll() {
    if (!CanFocus() || !Focused())
        return 0;
    int count = 0;
    for (const char c : FText)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

void TRichEditPeer::Typed(char32_t c) {
    if (!Editable() || c < U' ')
        return;
    AppendUtf8(FText, c);
    Native::Events::TextEdited(FEdit, FText);
}

// Enter starts a new line; Backspace takes the last character off. Typing goes at the end.
void TRichEditPeer::Pressed(TKey key) {
    if (!Editable() || (key != TKey::Backspace && key != TKey::Enter))
        return;
    if (key == TKey::Enter)
        FText += '\n';
    else
        DropLast(FText);
    Native::Events::TextEdited(FEdit, FText);
}

} // namespace Tk::NullBackend
