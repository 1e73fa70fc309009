#include "toolkit/Canvas.h"
#include "toolkit/Surface.h"

#include <algorithm>
#include <cmath>

namespace Tk {

namespace {

double SegmentDistance(double x, double y, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1, length2 = dx * dx + dy * dy;
    const double t =
        length2 > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy));
}

int PenReach(const TPen& pen) {
    return pen.Style == TPenStyle::Clear ? -1 : std::max(pen.Width, 1);
}

} // namespace

void TCanvas::MoveTo(int x, int y) {
    FX = x;
    FY = y;
}

void TCanvas::LineTo(int x, int y) {
    const int width = PenReach(Pen);
    if (width > 0) {
        const double half = width / 2.0;
        const int reach = width / 2 + 1;
        const TRect box{std::min(FX, x) - reach, std::min(FY, y) - reach,
                        std::max(FX, x) + reach + 1, std::max(FY, y) + reach + 1};
        for (int py = box.Top; py < box.Bottom; ++py)
            for (int px = box.Left; px < box.Right; ++px)
                if (SegmentDistance(px, py, FX, FY, x, y) <= half)
                    FSurface.Plot(px, py, Pen.Color);
        FSurface.Changed(box);
    }
    MoveTo(x, y);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    const double rx = std::abs(x2 - x1) / 2.0, ry = std::abs(y2 - y1) / 2.0;
    if (rx <= 0 || ry <= 0)
        return;
    const int width = PenReach(Pen);
    const double half = width > 0 ? width / 2.0 : 0.0;
    const int reach = int(std::ceil(half)) + 1;
    const TRect box{std::min(x1, x2) - reach, std::min(y1, y2) - reach, std::max(x1, x2) + reach,
                    std::max(y1, y2) + reach};
    const double scale = std::min(rx, ry);
    for (int py = box.Top; py < box.Bottom; ++py)
        for (int px = box.Left; px < box.Right; ++px) {
            // Pixel centres, in units of the radii: 1 on the ellipse itself.
            const double d = std::hypot((px + 0.5 - cx) / rx, (py + 0.5 - cy) / ry);
            if (width > 0 && std::abs(d - 1.0) * scale <= half)
                FSurface.Plot(px, py, Pen.Color);
            else if (d <= 1.0)
                FSurface.Plot(px, py, Brush.Color);
        }
    FSurface.Changed(box);
}

void TCanvas::FillRect(const TRect& rect) {
    FSurface.Fill(rect, Brush.Color);
    FSurface.Changed(rect);
}

TColor TCanvas::Pixel(int x, int y) const {
    return FSurface.Pixel(x, y);
}

} // namespace Tk
