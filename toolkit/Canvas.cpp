/*
 * Draws lines, ellipses and fills, and remembers them so that they can be drawn again at another
 * scale. Each drawing call packs its logical coordinates with copies of the current pen and brush
 * into a step, which Record draws and stores. Perform is the one place where a step becomes device
 * pixels, both for a new step and when Redraw replays the list. The list starts afresh whenever
 * the surface becomes one colour, which keeps it from growing without end.
 */
#include "toolkit/Canvas.h"
#include "toolkit/Surface.h"

#include <algorithm>
#include <cmath>

namespace Tk {

namespace {

// Distance from a point to the nearest point of a segment. The clamp keeps t on the segment, which
// makes the line's ends round: for (0,0)-(10,0), the point (3,4) has t = 0.3 and distance 4, while
// (13,4) is clamped to t = 1 and has distance 5. A segment of no length counts as its single
// point.
double SegmentDistance(double x, double y, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1, length2 = dx * dx + dy * dy;
    const double t =
        length2 > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy));
}

// A clear pen gives -1, which makes DrawLine return at once and DrawEllipse leave out the outline
// but still fill. A width below 1 counts as 1.
int PenReach(const TPen& pen, const TScale& scale) {
    return pen.Style == TPenStyle::Clear ? -1 : scale(std::max(pen.Width, 1));
}

// In device pixels, from (r.Left, r.Top) to (r.Right, r.Bottom).
void DrawLine(TSurface& surface, const TRect& r, int width, TColor color) {
    if (width <= 0)
        return;
    const double half = width / 2.0;
    // The box must hold every pixel the pen can touch. A horizontal line of width 3 at y = 10 has
    // half = 1.5 and colours rows 9 to 11; reach = 2 covers them with a row to spare.
    const int reach = width / 2 + 1;
    const TRect box{std::min(r.Left, r.Right) - reach, std::min(r.Top, r.Bottom) - reach,
                    std::max(r.Left, r.Right) + reach + 1, std::max(r.Top, r.Bottom) + reach + 1};
    for (int py = box.Top; py < box.Bottom; ++py)
        for (int px = box.Left; px < box.Right; ++px)
            if (SegmentDistance(px, py, r.Left, r.Top, r.Right, r.Bottom) <= half)
                surface.Plot(px, py, color);
    surface.Changed(box);
}

void DrawEllipse(TSurface& surface, const TRect& r, int width, TColor pen, TColor brush) {
    const int x1 = r.Left, y1 = r.Top, x2 = r.Right, y2 = r.Bottom;
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    const double rx = std::abs(x2 - x1) / 2.0, ry = std::abs(y2 - y1) / 2.0;
    // Flat rectangles stop here, since the loop divides by both radii.
    if (rx <= 0 || ry <= 0)
        return;
    const double half = width > 0 ? width / 2.0 : 0.0;
    const int reach = int(std::ceil(half)) + 1;
    const TRect box{std::min(x1, x2) - reach, std::min(y1, y2) - reach, std::max(x1, x2) + reach,
                    std::max(y1, y2) + reach};
    const double scale = std::min(rx, ry);
    for (int py = box.Top; py < box.Bottom; ++py)
        for (int px = box.Left; px < box.Right; ++px) {
            // Pixel centres, in units of the radii: 1 on the ellipse itself.
            const double d = std::hypot((px + 0.5 - cx) / rx, (py + 0.5 - cy) / ry);
            // The pen is tried first because the inner half of the outline also lies inside the
            // ellipse and would otherwise take the brush's colour. Multiplying by the radius turns
            // d back into pixels: on a circle of radius 10 with a pen of width 2, the outline runs
            // from d = 0.9 to 1.1.
            if (width > 0 && std::abs(d - 1.0) * scale <= half)
                surface.Plot(px, py, pen);
            else if (d <= 1.0)
                surface.Plot(px, py, brush);
        }
    surface.Changed(box);
}

} // namespace

void TCanvas::MoveTo(int x, int y) {
    FX = x;
    FY = y;
}

void TCanvas::LineTo(int x, int y) {
    Record({TStepKind::Line, {FX, FY, x, y}, Pen, Brush});
    MoveTo(x, y);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Record({TStepKind::Ellipse, {x1, y1, x2, y2}, Pen, Brush});
}

void TCanvas::FillRect(const TRect& rect) {
    Record({TStepKind::Fill, rect, Pen, Brush});
}

// Takes the middle between the scaled edges of the logical pixel. At double scale, x = 3 spans 6
// to 8 and is read at 7; at scale 1 the halves round down to 3 itself.
TColor TCanvas::Pixel(int x, int y) const {
    return FSurface.Pixel((FScale(x) + FScale(x + 1)) / 2, (FScale(y) + FScale(y + 1)) / 2);
}

// A step that leaves the surface one colour is the only one that still shows.
void TCanvas::Record(const TStep& step) {
    // Drawn first, because the test below asks about the surface as this step leaves it. The step
    // is stored even when the list has just been cleared: a replay needs it to bring that one
    // colour back.
    Perform(step);
    TColor fill;
    if (FSurface.Uniform(fill))
        FSteps.clear();
    FSteps.push_back(step);
}

// Goes through Perform, not Record, which would change the list while it is being walked. The
// scale is set first because Perform reads it, and each step uses its own stored pen and brush, so
// the current ones stay untouched.
void TCanvas::Redraw(const TScale& scale) {
    FScale = scale;
    for (const TStep& step : FSteps)
        Perform(step);
}

void TCanvas::Perform(const TStep& step) {
    const TRect r = FScale(step.Where);
    switch (step.Kind) {
    case TStepKind::Line:
        DrawLine(FSurface, r, PenReach(step.Pen, FScale), step.Pen.Color);
        break;
    case TStepKind::Ellipse:
        DrawEllipse(FSurface, r, PenReach(step.Pen, FScale), step.Pen.Color, step.Brush.Color);
        break;
    case TStepKind::Fill:
        FSurface.Fill(r, step.Brush.Color);
        // The two drawing functions above report their changed area themselves; for a fill it is
        // done here.
        FSurface.Changed(r);
        break;
    }
}

} // namespace Tk
