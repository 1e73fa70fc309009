#include "ui/IconArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace Ui::Art {

namespace {

constexpr double Units = 32;

enum class TKind { Box, RoundBox, Disc, Stroke };

// Box and RoundBox: corners (X0, Y0) and (X1, Y1), Size the corner radius. Disc: centre
// (X0, Y0), Size the radius. Stroke: a line with round ends, Size its width.
struct TShape {
    TKind Kind;
    double X0, Y0, X1, Y1, Size;
    TRgba Color;
};

constexpr TRgba Sky{166, 202, 240, 255}, Ink{0, 0, 0, 255}, Earth{128, 72, 24, 255};

// The frame with its rope and the figure, on sky blue; later shapes are drawn over earlier.
constexpr std::array Picture{
    TShape{TKind::RoundBox, 0, 0, 32, 32, 3, Sky},
    TShape{TKind::Box, 3, 29, 30, 31, 0, Earth},             // the ground
    TShape{TKind::Box, 6, 3, 8, 29, 0, Ink},                 // the posts
    TShape{TKind::Box, 25, 3, 27, 29, 0, Ink},               //
    TShape{TKind::Box, 6, 3, 27, 5, 0, Ink},                 // the beam
    TShape{TKind::Box, 16, 5, 17, 10, 0, Ink},               // the rope
    TShape{TKind::Disc, 16.5, 12.5, 0, 0, 3, Ink},           // the head
    TShape{TKind::Box, 16, 15, 17, 22, 0, Ink},              // the body
    TShape{TKind::Stroke, 16.5, 16.5, 12.5, 20.5, 1.2, Ink}, // the arms
    TShape{TKind::Stroke, 16.5, 16.5, 20.5, 20.5, 1.2, Ink}, //
    TShape{TKind::Stroke, 16.5, 21.5, 12.5, 26.5, 1.2, Ink}, // the legs
    TShape{TKind::Stroke, 16.5, 21.5, 20.5, 26.5, 1.2, Ink}, //
};

// A shape in pixels of one size: box edges rounded to whole pixels, at least one apart.
TShape Scaled(TShape shape, int size) {
    const double scale = size / Units;
    const auto edge = [](double low, double& high) {
        low = std::round(low);
        high = std::max(std::round(high), low + 1);
        return low;
    };
    shape.X0 *= scale, shape.Y0 *= scale, shape.X1 *= scale, shape.Y1 *= scale;
    shape.Size *= scale;
    if (shape.Kind == TKind::Box) {
        shape.X0 = edge(shape.X0, shape.X1);
        shape.Y0 = edge(shape.Y0, shape.Y1);
    } else if (shape.Kind == TKind::Stroke || shape.Kind == TKind::Disc) {
        // Ends and centres on pixel centres, like the boxes' middles.
        const auto centre = [](double v) { return std::floor(v) + 0.5; };
        shape.X0 = centre(shape.X0), shape.Y0 = centre(shape.Y0);
        shape.X1 = centre(shape.X1), shape.Y1 = centre(shape.Y1);
        shape.Size = std::max(shape.Size, shape.Kind == TKind::Stroke ? 1.0 : 0.75);
    }
    return shape;
}

// Distances are compared squared: no square roots in the millions of samples.
double SquaredDistanceToSegment(double x, double y, const TShape& s) {
    const double dx = s.X1 - s.X0, dy = s.Y1 - s.Y0;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 > 0 ? std::clamp(((x - s.X0) * dx + (y - s.Y0) * dy) / length2, 0.0, 1.0) : 0;
    const double ex = x - (s.X0 + t * dx), ey = y - (s.Y0 + t * dy);
    return ex * ex + ey * ey;
}

double Squared(double x, double y) {
    return x * x + y * y;
}

bool Inside(const TShape& s, double x, double y) {
    switch (s.Kind) {
    case TKind::Box:
        return x >= s.X0 && x < s.X1 && y >= s.Y0 && y < s.Y1;
    case TKind::RoundBox: {
        const double cx = std::clamp(x, s.X0 + s.Size, s.X1 - s.Size);
        const double cy = std::clamp(y, s.Y0 + s.Size, s.Y1 - s.Size);
        return x >= s.X0 && x < s.X1 && y >= s.Y0 && y < s.Y1 &&
               Squared(x - cx, y - cy) <= s.Size * s.Size;
    }
    case TKind::Disc:
        return Squared(x - s.X0, y - s.Y0) <= s.Size * s.Size;
    case TKind::Stroke:
        return SquaredDistanceToSegment(x, y, s) <= s.Size * s.Size / 4;
    }
    return false;
}

// The colour of one point: the topmost shape there, or nothing.
TRgba ColourAt(const std::vector<TShape>& shapes, double x, double y) {
    for (auto s = shapes.rbegin(); s != shapes.rend(); ++s)
        if (Inside(*s, x, y))
            return s->Color;
    return {};
}

std::string Hex(TRgba c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.R, c.G, c.B);
    return text;
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

// The picture of shapes in units, at a size. Each edge pixel is the average of 8 x 8 points
// inside it (or as many as asked); below 32 px, where a soft edge is most of a stroke, the
// colour that most of them have.
TImage RenderShapes(const std::vector<TShape>& picture, int size, int samples) {
    const int Samples = std::max(samples, 1);
    std::vector<TShape> shapes;
    for (const TShape& shape : picture)
        shapes.push_back(Scaled(shape, size));
    TImage image{size, std::vector<TRgba>(std::size_t(size) * size)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            TRgba& pixel = image.Pixels[std::size_t(y) * size + x];
            // A pixel whose 3 x 3 first looks agree lies inside one shape: no strokes are
            // thinner than a pixel, so only the edges need the full count.
            const TRgba first = ColourAt(shapes, x + 0.5, y + 0.5);
            bool uniform = true;
            for (int j = 0; j < 3 && uniform; ++j)
                for (int i = 0; i < 3 && uniform; ++i)
                    uniform =
                        ColourAt(shapes, x + (2 * i + 1) / 6.0, y + (2 * j + 1) / 6.0) == first;
            if (uniform) {
                pixel = first;
                continue;
            }
            std::vector<std::pair<TRgba, int>> counts;
            double r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < Samples; ++j)
                for (int i = 0; i < Samples; ++i) {
                    const TRgba c =
                        ColourAt(shapes, x + (i + 0.5) / Samples, y + (j + 0.5) / Samples);
                    r += c.R * c.A, g += c.G * c.A, b += c.B * c.A, a += c.A;
                    if (size >= 32)
                        continue; // averaged, not counted
                    const auto it = std::find_if(counts.begin(), counts.end(),
                                                 [&](const auto& n) { return n.first == c; });
                    if (it != counts.end())
                        ++it->second;
                    else
                        counts.push_back({c, 1});
                }
            const auto channel = [&](double sum) {
                return std::uint8_t(a > 0 ? std::lround(sum / a) : 0);
            };
            if (size < 32)
                pixel = std::max_element(counts.begin(), counts.end(), [](auto& p, auto& q) {
                            return p.second < q.second;
                        })->first;
            else
                pixel = {channel(r), channel(g), channel(b),
                         std::uint8_t(std::lround(a / (Samples * Samples)))};
        }
    return image;
}

TImage Render(int size, int samples) {
    return RenderShapes({Picture.begin(), Picture.end()}, size, samples);
}

// The sky fills the square; the frame and the figure are drawn smaller about its middle, so
// that every point of them is inside the circle that a launcher's mask keeps.
TImage RenderMaskable(int size) {
    constexpr double Middle = Units / 2;
    const auto in = [](double v) { return Middle + (v - Middle) * MaskableScale; };
    std::vector<TShape> shapes{TShape{TKind::Box, 0, 0, Units, Units, 0, Sky}};
    for (auto shape = Picture.begin() + 1; shape != Picture.end(); ++shape) {
        TShape s = *shape;
        s.X0 = in(s.X0), s.Y0 = in(s.Y0), s.X1 = in(s.X1), s.Y1 = in(s.Y1);
        s.Size *= MaskableScale;
        shapes.push_back(s);
    }
    return RenderShapes(shapes, size, 8);
}

std::string Svg() {
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                      "viewBox=\"0 0 32 32\">\n";
    for (const TShape& s : Picture) {
        const std::string fill = Hex(s.Color);
        switch (s.Kind) {
        case TKind::Box:
        case TKind::RoundBox:
            svg += "  <rect x=\"" + Number(s.X0) + "\" y=\"" + Number(s.Y0) + "\" width=\"" +
                   Number(s.X1 - s.X0) + "\" height=\"" + Number(s.Y1 - s.Y0) + "\"" +
                   (s.Kind == TKind::RoundBox ? " rx=\"" + Number(s.Size) + "\"" : "") +
                   " fill=\"" + fill + "\" stroke=\"none\"/>\n";
            break;
        case TKind::Disc:
            svg += "  <circle cx=\"" + Number(s.X0) + "\" cy=\"" + Number(s.Y0) + "\" r=\"" +
                   Number(s.Size) + "\" fill=\"" + fill + "\" stroke=\"none\"/>\n";
            break;
        case TKind::Stroke:
            svg += "  <line x1=\"" + Number(s.X0) + "\" y1=\"" + Number(s.Y0) + "\" x2=\"" +
                   Number(s.X1) + "\" y2=\"" + Number(s.Y1) + "\" stroke=\"" + fill +
                   "\" stroke-width=\"" + Number(s.Size) + "\" stroke-linecap=\"round\"/>\n";
            break;
        }
    }
    return svg + "</svg>\n";
}

} // namespace Ui::Art
