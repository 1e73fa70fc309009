// Buttons, labels, static text, the text box and the picture in memory. Buttons, static text
// and the picture only keep what they were sent (Control.cpp): a button's keys and clicks are
// the platform-free half's to decide. Labels draw themselves in a snapshot; the text box
// takes the focus only as a tab stop.
#include "toolkit/null/Null.h"

#include <algorithm>

namespace Tk::NullBackend {

void TNullLabel::Paint(TBitmap& client) const {
    if (!FVisible)
        return;
    const auto fill = [&client](TRect r, TColor colour) {
        for (int y = std::max(r.Top, 0); y < std::min(r.Bottom, client.Height); ++y)
            for (int x = std::max(r.Left, 0); x < std::min(r.Right, client.Width); ++x)
                client.At(x, y) = colour;
    };
    fill(FBounds, FColor);
    if (FText.empty())
        return;
    const Native::TTextMetrics ink = Native::MeasureText(FFont, FText);
    const int x = FBounds.Left + FOrigin.X, y = FBounds.Top + FOrigin.Baseline;
    fill({std::max(x, FBounds.Left), std::max(y - ink.InkTop, FBounds.Top),
          std::min(x + ink.InkRight + 1, FBounds.Right),
          std::min(y + ink.InkBottom, FBounds.Bottom)},
         FFont.Color);
}

} // namespace Tk::NullBackend
