// The on-screen letter keyboard: which button stands where and guesses which letter.
#pragma once

#include "core/Letters.h"
#include "toolkit/ButtonGrid.h"

#include <array>

namespace Ui {

struct TKeyboardKey {
    Core::TLetter Letter; // the lowercase letter the button guesses
    int Number;           // the button is named Button<Number>
    int Row;              // 0 .. KeyGrid.Rows - 1
    int Column;           // 0 .. KeyGrid.Columns - 1
};

constexpr int KeyCount = 33;
static_assert(KeyCount == Core::AlphabetSize, "one key for every letter");
constexpr int KeySize = 20;
// Three rows of eleven keys, 26 px apart: each key in the middle of its cell, which holds the
// key and half of the gaps around it.
constexpr Tk::TGridShape KeyGrid{43, 10, 11, 3, 26, 26};
static_assert(KeyGrid.Columns * KeyGrid.Rows == KeyCount, "every cell holds a key");

// In alphabetical order, row by row.
extern const std::array<TKeyboardKey, KeyCount> Keyboard;
// The key in that cell of the grid.
const TKeyboardKey& KeyAt(int row, int column);

} // namespace Ui
