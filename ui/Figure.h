// The figure of wrong letters: a frame, a rope and a stick figure, one stage per mistake.
#pragma once

#include "core/Game.h"
#include "toolkit/Canvas.h"

namespace Ui {

constexpr int FigureStages = 8;
static_assert(FigureStages == Core::TGame::MistakeLimit, "one stage for every mistake");

// Draws the given stage's strokes; any value outside 1..FigureStages draws nothing.
void DrawFigureStage(Tk::TCanvas& canvas, int stage);
// Paints the whole surface, and more, in the window's sky blue.
void ClearFigureArea(Tk::TCanvas& canvas);

} // namespace Ui
