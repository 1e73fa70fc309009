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
