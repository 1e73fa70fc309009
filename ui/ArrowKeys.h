// The arrow keys on the on-screen letter grid: the cell each one steps to.
#pragma once

#include "toolkit/Control.h"

namespace Ui {

bool IsArrow(Tk::TKey key);
// Where an arrow key moves the focus on the letter grid from (row, column); false at an edge.
bool StepOnGrid(Tk::TKey arrow, int& row, int& column);

} // namespace Ui
