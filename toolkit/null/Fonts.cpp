// Text on the null platform: every face is one fixed-pitch face, each character as wide as
// three fifths of the font's height, so that a text's size follows its length and its font as
// a real face's does. Bold is a pixel wider a character; italic leans a fifth of the height to
// the right past the advance.
#include "toolkit/null/Null.h"

namespace Tk::Native {

TTextMetrics MeasureText(const TFont& font, const std::string& utf8) {
    int characters = 0;
    for (const char c : utf8)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    const int height = font.Height;
    const int width = (height * 3 + 2) / 5 + (font.Bold ? 1 : 0);
    TTextMetrics metrics;
    metrics.Advance = characters * width;
    metrics.Ascent = (height * 4 + 2) / 5;
    metrics.LineHeight = height + (height + 4) / 8; // the leading of a common face
    if (characters) {
        metrics.InkRight = metrics.Advance - 1 + (font.Italic ? height / 5 : 0);
        metrics.InkTop = (height * 7 + 5) / 10;
        metrics.InkBottom = height / 5;
    }
    return metrics;
}

} // namespace Tk::Native
