// The toolkit's bitmaps as Windows icons, and a device-independent bitmap's pixels as one of
// the toolkit's.
#include "toolkit/Surface.h"
#include "toolkit/win32/Win32.h"

#include <cstdint>
#include <vector>

namespace Tk::Win32Backend {

HICON MakeIcon(const TBitmap& bitmap) {
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof header;
    header.bV5Width = bitmap.Width;
    header.bV5Height = -bitmap.Height;
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    // Its own pixels in the given format: no device context needed (under Wine, getting the
    // screen's is more calls to its server, for each of the icons made before the first paint).
    HBITMAP color = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&header),
                                     DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* pixels = static_cast<std::uint32_t*>(bits);
    const int stride = (bitmap.Width + 15) / 16 * 2;
    std::vector<std::uint8_t> mask(std::size_t(stride) * std::size_t(bitmap.Height), 0);
    for (int y = 0; y < bitmap.Height; ++y)
        for (int x = 0; x < bitmap.Width; ++x) {
            const TColor c = bitmap.At(x, y);
            const bool clear = c == bitmap.Transparent;
            pixels[y * bitmap.Width + x] = clear ? 0u : PixelWord(c);
            if (clear)
                mask[std::size_t(y * stride + x / 8)] |= std::uint8_t(0x80 >> (x % 8));
        }
    HBITMAP monochrome = CreateBitmap(bitmap.Width, bitmap.Height, 1, 1, mask.data());
    ICONINFO info{TRUE, 0, 0, monochrome, color};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(color);
    DeleteObject(monochrome);
    return icon;
}

TBitmap Bitmap(const std::uint32_t* pixels, int width, int height) {
    TBitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[y * width + x];
            bitmap.At(x, y) = TColor{std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)};
        }
    return bitmap;
}

} // namespace Tk::Win32Backend
