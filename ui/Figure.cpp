#include "ui/Figure.h"

#include <array>

namespace Ui {

namespace {

enum class TShape { None, Line, Ellipse };

struct TStroke {
    TShape Shape = TShape::None;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// Each stage: up to two strokes; a line runs from (X1, Y1) to (X2, Y2), an ellipse fills
// the rectangle between them.
constexpr std::array<std::array<TStroke, 2>, FigureStages> Stages{{
    {{{TShape::Line, 130, 300, 130, 400}}},                                     // left post
    {{{TShape::Line, 130, 300, 200, 300}}},                                     // cross-beam
    {{{TShape::Line, 200, 400, 200, 300}}},                                     // right post
    {{{TShape::Line, 165, 300, 165, 315}}},                                     // rope
    {{{TShape::Ellipse, 155, 315, 175, 335}}},                                  // head
    {{{TShape::Line, 165, 335, 165, 360}}},                                     // body
    {{{TShape::Line, 165, 335, 150, 360}, {TShape::Line, 165, 335, 180, 360}}}, // arms
    {{{TShape::Line, 165, 360, 150, 390}, {TShape::Line, 165, 360, 180, 390}}}, // legs
}};

void Draw(Tk::TCanvas& canvas, const TStroke& stroke) {
    switch (stroke.Shape) {
    case TShape::Line:
        canvas.MoveTo(stroke.X1, stroke.Y1);
        canvas.LineTo(stroke.X2, stroke.Y2);
        break;
    case TShape::Ellipse:
        canvas.Ellipse(stroke.X1, stroke.Y1, stroke.X2, stroke.Y2);
        break;
    case TShape::None:
        break;
    }
}

} // namespace

void DrawFigureStage(Tk::TCanvas& canvas, int stage) {
    if (stage < 1 || stage > FigureStages)
        return;
    if (stage == 1) {
        // Set once per game: a clear changes only the brush, and every game passes stage 1
        // before the head is filled.
        canvas.Pen.Style = Tk::TPenStyle::Solid;
        canvas.Pen.Width = 3;
        canvas.Brush.Color = Tk::clBlack;
    }
    for (const TStroke& stroke : Stages[std::size_t(stage - 1)])
        Draw(canvas, stroke);
}

void ClearFigureArea(Tk::TCanvas& canvas) {
    canvas.Brush.Color = Tk::clSkyBlue;
    canvas.FillRect({0, 0, 640, 480});
}

} // namespace Ui
