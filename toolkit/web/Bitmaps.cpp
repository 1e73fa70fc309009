// The toolkit's bitmaps as the page's pixel rows.
#include "toolkit/web/Web.h"

#include <vector>

namespace Tk::WebBackend {

std::vector<std::uint32_t> RgbPixels(const TBitmap& bitmap) {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(bitmap.Pixels.size());
    for (TColor c : bitmap.Pixels)
        pixels.push_back(Rgb(c));
    return pixels;
}

} // namespace Tk::WebBackend
