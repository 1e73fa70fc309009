// Fonts on the page: a font's CSS family list (the named face, which the page ships, then its
// stand-ins) and text metrics as the page draws text.
#include "toolkit/web/Web.h"

#include <map>
#include <tuple>
#include <utility>

namespace Tk::WebBackend {

std::string Families(const TFont& font) {
    std::string list;
    for (const std::string& family : Native::FontFamilies(font.Name))
        list += (list.empty() ? "\"" : ", \"") + family + "\"";
    return list;
}

namespace {

// A label measures its caption whenever it is placed or given a font: the last text of each
// face and size is kept, so that measuring it again asks the page nothing. One text a face
// keeps the store small however many texts a long run shows. A text measured before its face
// came in is measured again when it has (DropMeasures).
std::map<std::tuple<std::string, int, bool, bool>, std::pair<std::string, Native::TTextMetrics>>
    Measured;

} // namespace

void DropMeasures() {
    Measured.clear();
}

} // namespace Tk::WebBackend

namespace Tk::Native {

TTextMetrics MeasureText(const TFont& font, const std::string& utf8) {
    auto& last = WebBackend::Measured;
    const std::string families = WebBackend::Families(font);
    auto& [text, metrics] = last[std::make_tuple(families, font.Height, font.Bold, font.Italic)];
    if (text == utf8 && metrics.LineHeight)
        return metrics;
    int m[6];
    TkPageMeasureText(families.c_str(), font.Height, font.Bold, font.Italic, utf8.c_str(), m);
    text = utf8;
    metrics = {m[0], m[1], m[2], m[3], m[4], m[5]};
    return metrics;
}

} // namespace Tk::Native
