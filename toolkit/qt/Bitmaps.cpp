// The toolkit's bitmaps as Qt's images and icons, and Qt's images as the toolkit's bitmaps.
#include "toolkit/qt/Qt.h"

#include <QIcon>
#include <QPixmap>

#include <cstdint>

namespace Tk::QtBackend {

QImage Image(const TBitmap& bitmap) {
    QImage image(bitmap.Width, bitmap.Height, QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.Height; ++y) {
        // ARGB32 holds each pixel as one QRgb, so a scan line is written as an array of them.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.Width; ++x) {
            const TColor c = bitmap.At(x, y);
            // The transparent colour becomes 0, alpha included; qRgb gives any other colour alpha
            // 255.
            row[x] = c == bitmap.Transparent ? 0u : qRgb(c.R, c.G, c.B);
        }
    }
    return image;
}

QIcon Icon(const TBitmap& bitmap) {
    // A QPixmap needs the application object made first.
    return QIcon(QPixmap::fromImage(Image(bitmap)));
}

TBitmap Bitmap(const QImage& image) {
    TBitmap bitmap(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Reads any image format; the alpha is dropped, so a clear pixel 0 comes back black.
            const QRgb p = image.pixel(x, y);
            bitmap.At(x, y) =
                RGB(std::uint8_t(qRed(p)), std::uint8_t(qGreen(p)), std::uint8_t(qBlue(p)));
        }
    return bitmap;
}

} // namespace Tk::QtBackend
