// Logical pixels at a screen's density: what every size, bound and stroke is sent through.
#include "toolkit/Scale.h"

#include <gtest/gtest.h>

namespace {

using Tk::TScale;

TEST(Scale, RoundsHalfUpAndComesBackToTheSameLogicalLength) {
    struct TCase {
        int Dpi, Logical, Device;
    };
    const TCase cases[] = {
        {96, 443, 443},  {120, 2, 3},   {120, -2, -2},   {144, 3, 5},
        {144, 443, 665}, {144, -3, -4}, {192, 380, 760}, {192, -7, -14},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TScale{c.Dpi}(c.Logical), c.Device) << c.Dpi << " dpi, " << c.Logical;
    // A client size the user gives comes back in logical pixels as it went.
    for (const int dpi : {96, 120, 144, 168, 192})
        for (int logical = -50; logical <= 2000; ++logical)
            ASSERT_EQ(TScale{dpi}.ToLogical(TScale{dpi}(logical)), logical) << dpi;
}

// Neighbouring controls stay neighbours: edges scale, not sizes.
TEST(Scale, RectanglesScaleByTheirEdges) {
    const TScale scale{144};
    const Tk::TRect a = scale(Tk::TRect{46, 13, 66, 33}), b = scale(Tk::TRect{66, 13, 86, 33});
    EXPECT_EQ(a, (Tk::TRect{69, 20, 99, 50}));
    EXPECT_EQ(a.Right, b.Left);
    EXPECT_EQ(scale(Tk::TFont{"Arial", 13}).Height, 20);
}

// A form too large for its screen at the screen's density takes the largest that fits the
// work area, frame and menu bar included, never less than one logical pixel to the screen's.
TEST(Scale, AFormTooLargeForItsScreenTakesTheLargestScaleThatFits) {
    struct TCase {
        const char* What;
        int Dpi, UnitDpi, Width, Height;
        Tk::TRect Extents, Work;
        int Fitting;
    };
    const Tk::TRect frame{3, 60, 3, 3}; // borders, title bar and menu bar
    const TCase cases[] = {
        {"fits at the screen's", 192, 96, 380, 443, frame, {0, 0, 1600, 1200}, 192},
        {"fits to the last pixel", 192, 96, 380, 443, frame, {0, 0, 766, 949}, 192},
        {"a pixel short", 192, 96, 380, 443, frame, {0, 0, 766, 948}, 191},
        // 443 at 152 dpi is 701 pixels, at 153 706: 701 + 63 fits 768, 706 + 63 does not.
        {"too tall", 192, 96, 380, 443, frame, {0, 0, 1366, 768}, 152},
        {"too tall by its menu bar", 192, 96, 380, 443, {3, 90, 3, 3}, {0, 0, 1366, 768}, 146},
        {"too wide", 192, 96, 380, 100, frame, {0, 0, 600, 1000}, 150},
        {"an area off the corner", 192, 96, 380, 443, frame, {200, 150, 1566, 918}, 152},
        {"not even at 1x: 1x", 192, 96, 380, 443, frame, {0, 0, 300, 200}, 96},
        {"at 1x already", 96, 96, 380, 443, frame, {0, 0, 300, 200}, 96},
        {"never above a screen below 96 dpi", 72, 96, 380, 443, frame, {0, 0, 300, 200}, 72},
        // Qt at scale factor 2 counts 96 to the inch in its own pixels, twice the screen's.
        {"scale 2, too tall", 96, 48, 380, 443, {0, 16, 0, 0}, {0, 0, 683, 384}, 79},
        {"scale 2, not even at 1x", 96, 48, 380, 443, {0, 16, 0, 0}, {0, 0, 150, 100}, 48},
        {"scale 2, fits", 96, 48, 380, 443, {0, 16, 0, 0}, {0, 0, 1280, 800}, 96},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Tk::FittingDpi(c.Dpi, c.UnitDpi, c.Width, c.Height, c.Extents, c.Work), c.Fitting)
            << c.What;
}

// Icons grow by whole source pixels, none blended: every pixel is one of the picture's.
TEST(Scale, PicturesKeepTheirPixels) {
    Tk::TBitmap icon(16, 16, Tk::clWhite);
    for (int i = 0; i < 16; ++i)
        icon.At(i, i) = Tk::clBlack;
    icon.Transparent = Tk::clWhite;
    for (const int dpi : {120, 144, 192}) {
        const Tk::TBitmap big = TScale{dpi}(icon);
        ASSERT_EQ(big.Width, TScale{dpi}(16));
        ASSERT_EQ(big.Height, big.Width);
        EXPECT_EQ(big.Transparent, Tk::clWhite);
        int black = 0;
        for (const Tk::TColor c : big.Pixels) {
            EXPECT_TRUE(c == Tk::clBlack || c == Tk::clWhite);
            black += c == Tk::clBlack;
        }
        EXPECT_GE(black, big.Width); // the diagonal unbroken
    }
}

} // namespace
