// Drawing on a form's client area: a pen and a brush that keep their settings between calls.
#pragma once

#include "toolkit/Graphics.h"
#include "toolkit/Scale.h"

#include <vector>

namespace Tk {

class TSurface;

enum class TPenStyle { Solid, Clear };

struct TPen {
    TPenStyle Style = TPenStyle::Solid;
    int Width = 1;
    TColor Color = clBlack;
};

struct TBrush {
    TColor Color = clWhite;
};

// Draws into the surface with the same pixels on every platform: a line covers the pixels
// within half the pen's width of it (round ends), an ellipse fills the pixels whose centres
// lie inside it and outlines it with the pen. Coordinates and pen widths are logical pixels,
// drawn at the scale of the form's screen; what was drawn since the surface was last one
// colour is kept, and drawn again when the scale changes.
class TCanvas {
  public:
    explicit TCanvas(TSurface& surface) : FSurface(surface) {}

    TPen Pen;
    TBrush Brush;

    void MoveTo(int x, int y);
    // A line with the pen from the current position to (x, y), which becomes current.
    void LineTo(int x, int y);
    // The ellipse inscribed in the rectangle, outlined with the pen, filled with the brush.
    void Ellipse(int x1, int y1, int x2, int y2);
    // Fills the rectangle with the brush; the part outside the surface is left out.
    void FillRect(const TRect& rect);
    // The colour drawn at the logical pixel (x, y): the one at its centre on the surface.
    TColor Pixel(int x, int y) const;

  private:
    friend class TForm;
    enum class TStepKind { Line, Ellipse, Fill };
    struct TStep {
        TStepKind Kind;
        TRect Where; // the line's two ends, the ellipse's or the fill's rectangle
        TPen Pen;
        TBrush Brush;
    };
    void Perform(const TStep& step);
    void Record(const TStep& step);
    // The surface has been made anew at this scale, in one colour: the drawing again on it.
    void Redraw(const TScale& scale);
    // The surface was filled whole from outside: nothing drawn before shows any more.
    void ClearSteps() { FSteps.clear(); }

    TSurface& FSurface;
    TScale FScale;
    std::vector<TStep> FSteps; // since the surface was last one colour
    int FX = 0, FY = 0;
};

} // namespace Tk
