// The on-screen letter keyboard: which button stands where and guesses which letter.
#pragma once

#include "core/Letters.h"

#include <array>

namespace Ui {

struct TKeyboardKey {
    Core::TLetter Letter; // the lowercase letter the button guesses
    int Number;           // the button is named Button<Number>
    int Row;              // 0..2
    int Column;           // 0..10
};

constexpr int KeyCount = 33;
static_assert(KeyCount == Core::AlphabetSize, "one key for every letter");
constexpr int KeySize = 20;
constexpr int KeyLeft(int column) {
    return 46 + 26 * column;
}
constexpr int KeyTop(int row) {
    return 13 + 26 * row;
}

extern const std::array<TKeyboardKey, KeyCount> Keyboard;

} // namespace Ui
