// The program's icon, drawn once as strokes on a square of 32 units: rendered at any pixel
// size (for the windows, the icon theme and the Windows .ico) and written as SVG. Needs no
// toolkit, so that the build's icon maker can use it as it is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Ui::Art {

struct TRgba {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;
    friend bool operator==(TRgba, TRgba) = default;
};

// A square picture of Size x Size pixels, row by row, not premultiplied.
struct TImage {
    int Size = 0;
    std::vector<TRgba> Pixels;
    TRgba At(int x, int y) const { return Pixels[std::size_t(y) * Size + x]; }
};

// Edges along the axes are put on whole pixels at every size, and no stroke is thinner than
// a pixel, so that the small sizes stay sharp.
// samples: each edge pixel is the average of samples x samples points.
TImage Render(int size, int samples = 8);
// The windows' icon: at 32 px, 4 x 4 points an edge pixel look the same as more.
constexpr int WindowIconSize = 32;
constexpr int WindowIconSamples = 4;
// The picture for a launcher that cuts icons to its own shape ("maskable"): the sky to the
// edges, the frame and the figure inside the middle circle of 80 % of the width, drawn at
// MaskableScale of their size.
constexpr double MaskableScale = 0.6;
TImage RenderMaskable(int size);
std::string Svg();

} // namespace Ui::Art
