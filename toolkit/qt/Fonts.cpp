// Fonts: the Windows names the windows ask for, and Qt fonts made from them.
#include "Native.h"

#include <QFont>

namespace Tk {

void InstallFontSubstitutes() {
    // Each name maps to an installed family that has every Russian letter; where the
    // named font itself is installed, Qt takes it and ignores the list.
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Courier New", {"FreeMono", "Liberation Mono"});
    QFont::insertSubstitutions("Courier", {"FreeMono", "Liberation Mono"});
    QFont::insertSubstitutions("@MS Mincho", {"Liberation Serif", "DejaVu Serif"});
    QFont::insertSubstitutions("Mistral", {"Steve", "Z003"});
    // Kaushan Script has no Cyrillic: Z003 takes over for Russian letters.
    QFont::insertSubstitutions("Brush Script MT", {"Kaushan Script", "Z003"});
}

QFont ToQt(const TFont& font) {
    QFont result(ToQt(font.Name));
    result.setPixelSize(font.Height);
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    return result;
}

QImage ToQt(const TBitmap& bitmap) {
    QImage image(bitmap.Width, bitmap.Height, QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.Height; ++y)
        for (int x = 0; x < bitmap.Width; ++x) {
            const TColor c = bitmap.At(x, y);
            image.setPixel(x, y, c == bitmap.Transparent ? 0u : qRgb(c.R, c.G, c.B));
        }
    return image;
}

} // namespace Tk
