/*
 * Keeps a form's image as either a single colour or a full pixel array. An empty FBits means every
 * pixel is FFill; Allocate turns that into real words before the first partial write or when Bits
 * is asked for, and filling the whole surface turns it back. Resize reports its change itself, but
 * Plot and Fill do not, so whoever draws must call Changed afterwards.
 */
#include "toolkit/Surface.h"

#include <algorithm>

namespace Tk {

TSurface::TSurface(int width, int height, TColor fill)
    : FWidth(std::max(width, 0)), FHeight(std::max(height, 0)), FFill(fill) {}

void TSurface::Allocate() const {
    if (FBits.empty())
        FBits.assign(std::size_t(FWidth) * std::size_t(FHeight), PixelWord(FFill));
}

// The pointer holds only until a Resize to another size or a Fill of the whole surface. Asking for
// it ends the one-colour state, so Uniform has to be asked first.
const std::uint32_t* TSurface::Bits() const {
    Allocate();
    return FBits.data();
}

void TSurface::Resize(int width, int height, TColor fill) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == FWidth && height == FHeight)
        return;
    if (FBits.empty() && fill == FFill) { // still one colour
        FWidth = width;
        FHeight = height;
        Changed({0, 0, width, height});
        return;
    }
    // The old area and the new margin may differ in colour, so the old pixels must exist before
    // they are copied. Growing from 2 to 3 columns copies 2 words a row and leaves the third as
    // fill.
    Allocate();
    std::vector<std::uint32_t> bits(std::size_t(width) * std::size_t(height), PixelWord(fill));
    for (int y = 0; y < std::min(height, FHeight); ++y)
        std::copy_n(FBits.data() + std::size_t(y) * std::size_t(FWidth), std::min(width, FWidth),
                    bits.data() + std::size_t(y) * std::size_t(width));
    FBits = std::move(bits);
    FWidth = width;
    FHeight = height;
    // Comes after the new size is stored, because Changed clips to FWidth and FHeight.
    Changed({0, 0, width, height});
}

TColor TSurface::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight)
        return clBlack;
    if (FBits.empty())
        return FFill;
    const std::uint32_t p = FBits[std::size_t(y) * std::size_t(FWidth) + std::size_t(x)];
    // The casts keep the low byte of each shift and drop the alpha: 0xFF102030 gives 0x10, 0x20,
    // 0x30.
    return RGB(std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p));
}

void TSurface::Plot(int x, int y, TColor color) {
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight)
        return;
    Allocate();
    FBits[std::size_t(y) * std::size_t(FWidth) + std::size_t(x)] = PixelWord(color);
}

void TSurface::Fill(const TRect& area, TColor color) {
    const int left = std::max(area.Left, 0), right = std::min(area.Right, FWidth);
    const int top = std::max(area.Top, 0), bottom = std::min(area.Bottom, FHeight);
    if (left == 0 && top == 0 && right == FWidth && bottom == FHeight) {
        FBits.clear(); // all one colour again
        FFill = color;
        return;
    }
    if (left >= right || top >= bottom)
        return;
    Allocate();
    for (int y = top; y < bottom; ++y)
        std::fill_n(FBits.data() + std::size_t(y) * std::size_t(FWidth) + std::size_t(left),
                    std::max(right - left, 0), PixelWord(color));
}

void TSurface::Changed(const TRect& area) const {
    const TRect clipped{std::max(area.Left, 0), std::max(area.Top, 0), std::min(area.Right, FWidth),
                        std::min(area.Bottom, FHeight)};
    if (OnChange && clipped.Left < clipped.Right && clipped.Top < clipped.Bottom)
        OnChange(clipped);
}

} // namespace Tk
