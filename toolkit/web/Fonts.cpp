// Fonts on the page: a font's CSS family list (the named face, which the page ships, then its
// stand-ins) and text metrics as the page draws text.
#include "Web.h"

namespace Tk::WebBackend {

std::string Families(const TFont& font) {
    std::string list;
    for (const std::string& family : Native::FontFamilies(font.Name))
        list += (list.empty() ? "\"" : ", \"") + family + "\"";
    return list;
}

} // namespace Tk::WebBackend

namespace Tk::Native {

TTextMetrics MeasureText(const TFont& font, const std::string& utf8) {
    int m[6];
    TkPageMeasureText(WebBackend::Families(font).c_str(), font.Height, font.Bold, font.Italic,
                      utf8.c_str(), m);
    return {m[0], m[1], m[2], m[3], m[4], m[5]};
}

} // namespace Tk::Native
