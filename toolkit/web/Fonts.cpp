// Fonts on the page: a font's CSS family list (the named face, which the page ships, then its
// stand-ins) and text metrics as the page draws text.
#include "Web.h"

#include <map>
#include <tuple>

namespace Tk::WebBackend {

std::string Families(const TFont& font) {
    std::string list;
    for (const std::string& family : Native::FontFamilies(font.Name))
        list += (list.empty() ? "\"" : ", \"") + family + "\"";
    return list;
}

} // namespace Tk::WebBackend

namespace Tk::Native {

// Each text measured once per face and size: a label measures its caption whenever it is
// placed or given a font, and the page's faces are all in before the program starts, so a
// measure never changes.
TTextMetrics MeasureText(const TFont& font, const std::string& utf8) {
    static std::map<std::tuple<std::string, int, bool, bool, std::string>, TTextMetrics> known;
    const std::string families = WebBackend::Families(font);
    auto key = std::make_tuple(families, font.Height, font.Bold, font.Italic, utf8);
    if (const auto it = known.find(key); it != known.end())
        return it->second;
    int m[6];
    TkPageMeasureText(families.c_str(), font.Height, font.Bold, font.Italic, utf8.c_str(), m);
    return known.emplace(std::move(key), TTextMetrics{m[0], m[1], m[2], m[3], m[4], m[5]})
        .first->second;
}

} // namespace Tk::Native
