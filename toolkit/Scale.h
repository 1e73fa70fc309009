// Logical pixels, in which forms are laid out and drawn (96 to the inch), turned into a
// screen's own. Every backend reports its screen's dots per inch for a form's window, and the
// platform-free half scales what it sends: client sizes, control bounds, fonts, icons and the
// canvas's strokes, so that the layout is the same at every density and drawn at its own.
// A platform that scales windows itself (Qt, a browser's CSS pixels) reports 96.
#pragma once

#include "toolkit/Graphics.h"

#include <algorithm>

namespace Tk {

struct TScale {
    static constexpr int Logical = 96;
    int Dpi = Logical;

    // Rounded to the nearest device pixel; edges scale alike, so neighbours stay neighbours.
    int operator()(int logical) const { return Divide(logical * Dpi, Logical); }
    TRect operator()(const TRect& r) const {
        return {(*this)(r.Left), (*this)(r.Top), (*this)(r.Right), (*this)(r.Bottom)};
    }
    TFont operator()(TFont font) const {
        font.Height = (*this)(font.Height);
        return font;
    }
    // Nearest neighbour: every pixel of the picture stays sharp.
    TBitmap operator()(const TBitmap& bitmap) const;
    // A device length back in logical pixels.
    int ToLogical(int device) const { return Divide(device * Logical, Dpi); }
    bool Unit() const { return Dpi == Logical; }
    friend bool operator==(TScale, TScale) = default;

  private:
    // a / b rounded half up, for either sign of a.
    static int Divide(int a, int b) {
        const int twice = 2 * a + b;
        return twice >= 0 ? twice / (2 * b) : -((-twice + 2 * b - 1) / (2 * b));
    }
};

// The density a form takes on its screen: the screen's own (screenDpi) where its frame fits
// the work area at it, else the largest at which it fits, never below one logical pixel to
// one of the screen's (unitDpi: that density as the sizes sent count it, the screen's own
// unless the platform scales windows itself), nor above the screen's. The frame's extents
// (title bar, borders, menu bar) stay as they are: measured at the screen's density, they
// are the most a smaller scale leaves them.
inline int FittingDpi(int screenDpi, int unitDpi, int clientWidth, int clientHeight,
                      const TRect& extents, const TRect& work) {
    const int lowest = std::min(screenDpi, unitDpi);
    const auto fits = [&](int dpi) {
        const TScale scale{dpi};
        return scale(clientWidth) + extents.Left + extents.Right <= work.Right - work.Left &&
               scale(clientHeight) + extents.Top + extents.Bottom <= work.Bottom - work.Top;
    };
    for (int dpi = screenDpi; dpi > lowest; --dpi)
        if (fits(dpi))
            return dpi;
    return lowest;
}

inline TBitmap TScale::operator()(const TBitmap& bitmap) const {
    if (Unit())
        return bitmap;
    TBitmap scaled((*this)(bitmap.Width), (*this)(bitmap.Height));
    scaled.Transparent = bitmap.Transparent;
    for (int y = 0; y < scaled.Height; ++y)
        for (int x = 0; x < scaled.Width; ++x)
            scaled.At(x, y) =
                bitmap.At(x * bitmap.Width / scaled.Width, y * bitmap.Height / scaled.Height);
    return scaled;
}

} // namespace Tk
