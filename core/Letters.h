// Russian letters as Unicode code points: one position of a word is one letter.
#pragma once

#include <string>

namespace Core {

using TLetter = char32_t;
using TWord = std::u32string;

// The 33 lowercase letters in alphabetical order, "ё" after "е".
constexpr std::size_t AlphabetSize = 33;
extern const TWord RussianAlphabet;

bool IsRussianLetter(TLetter c);
// The other case of a Russian letter; any other character as it is.
TLetter UpperLetter(TLetter c);
TLetter LowerLetter(TLetter c);
std::string ToUtf8(const TWord& word);
std::string ToUtf8(TLetter c);

} // namespace Core
