// Letters typed on the physical keyboard: Cyrillic keys of a Russian layout, and with a Latin
// layout the key standing at the letter's place on the standard Russian (ЙЦУКЕН) layout.
#pragma once

#include "core/Letters.h"

namespace Ui {

// The lowercase Russian letter the typed character stands for; 0 for none.
Core::TLetter LetterOfKey(char32_t typed);

} // namespace Ui
