// What the window tests look for in pixels.
#pragma once

#include "toolkit/Graphics.h"

#include <cmath>
#include <ostream>

namespace Tk {
inline std::ostream& operator<<(std::ostream& out, TColor c) {
    return out << "RGB(" << int(c.R) << ", " << int(c.G) << ", " << int(c.B) << ")";
}
} // namespace Tk

inline bool IsBlack(Tk::TColor c) {
    return c.R < 40 && c.G < 40 && c.B < 40;
}

// Distance from (x, y) to the segment (x1, y1)-(x2, y2).
inline double SegmentDistance(double x, double y, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((x - x1) * dx + (y - y1) * dy) / len2 : 0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy));
}
