// The backing image of a form's client area: what the canvas draws and the window shows
// beneath its controls. Pixels are 0xAARRGGBB values, row by row, alpha always 0xFF. Until
// something is drawn on it or it is shown, it is one colour and takes no memory.
#pragma once

#include "toolkit/Graphics.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Tk {

class TSurface {
  public:
    TSurface(int width, int height, TColor fill);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // Keeps what fits, fills the rest.
    void Resize(int width, int height, TColor fill);

    TColor Pixel(int x, int y) const;
    void Plot(int x, int y, TColor color);
    void Fill(const TRect& area, TColor color);

    const std::uint32_t* Bits() const;
    // True while the whole surface is the one colour given back: nothing to copy.
    bool Uniform(TColor& color) const {
        color = FFill;
        return FBits.empty();
    }
    // Told of every changed rectangle, so that the window shows it again.
    std::function<void(const TRect&)> OnChange;
    void Changed(const TRect& area) const;

  private:
    void Allocate() const;
    int FWidth, FHeight;
    TColor FFill;
    mutable std::vector<std::uint32_t> FBits;
};

constexpr std::uint32_t PixelWord(TColor c) {
    return 0xFF000000u | std::uint32_t(c.R) << 16 | std::uint32_t(c.G) << 8 | c.B;
}

} // namespace Tk
