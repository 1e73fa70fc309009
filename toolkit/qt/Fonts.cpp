// Fonts on Qt: each named face resolved once to the installed families that stand in for it,
// so that Qt never searches for a fallback.
#include "Qt.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <cstdio>
#include <map>

namespace Tk {

namespace {

QStringList Installed(const std::string& name) {
    static std::map<std::string, QStringList> resolved;
    if (const auto it = resolved.find(name); it != resolved.end())
        return it->second;
    QStringList families;
    for (const std::string& family : Native::FontFamilies(name))
        if (QFontDatabase::hasFamily(QtBackend::Text(family)))
            families << QtBackend::Text(family);
    static bool told = false; // once for the whole run
    if (families.isEmpty() && !told) {
        told = true;
        std::fprintf(stderr,
                     "bukvareya: no installed font for \"%s\" or its stand-ins; texts may "
                     "show as empty boxes\n",
                     name.c_str());
    }
    return resolved[name] = families;
}

} // namespace

QFont QtBackend::Font(const TFont& font) {
    QFont result;
    const QStringList families = Installed(font.Name);
    if (!families.isEmpty())
        result.setFamilies(families);
    result.setPixelSize(font.Height);
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    return result;
}

QImage QtBackend::Image(const TBitmap& bitmap) {
    QImage image(bitmap.Width, bitmap.Height, QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.Height; ++y)
        for (int x = 0; x < bitmap.Width; ++x) {
            const TColor c = bitmap.At(x, y);
            image.setPixel(x, y, c == bitmap.Transparent ? 0u : qRgb(c.R, c.G, c.B));
        }
    return image;
}

Native::TTextMetrics Native::MeasureText(const TFont& font, const std::string& utf8) {
    const QFontMetrics metrics(QtBackend::Font(font));
    const QString text = QtBackend::Text(utf8);
    TTextMetrics result;
    result.Advance = metrics.horizontalAdvance(text);
    result.Ascent = metrics.ascent();
    result.LineHeight = metrics.height();
    if (!text.isEmpty()) {
        const QRect bounds = metrics.boundingRect(text);
        result.InkRight = bounds.x() + bounds.width();
        const QRect ink = metrics.tightBoundingRect(text);
        result.InkTop = -ink.top();
        result.InkBottom = ink.height() + ink.top();
    }
    return result;
}

} // namespace Tk
