// Letters typed on the physical keyboard: Cyrillic keys of a Russian layout, and with a Latin
// layout the key standing at the letter's place on the standard Russian (ЙЦУКЕН) layout.
#pragma once

#include "core/Letters.h"
#include "toolkit/Control.h"

namespace Ui {

// The lowercase Russian letter the typed character stands for; 0 for none.
Core::TLetter LetterOfKey(char32_t typed);

bool IsArrow(Tk::TKey key);
// Where an arrow key moves the focus on the letter grid from (row, column); false at an edge.
bool StepOnGrid(Tk::TKey arrow, int& row, int& column);

} // namespace Ui
