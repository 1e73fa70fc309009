/*
 * Tests, changes the case of and encodes single code points, without locale or shared state beyond
 * the constant alphabet. The word form of ToUtf8 joins the results of the letter form.
 */
#include "Letters.h"

namespace Core {

const TWord RussianAlphabet = U"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";

// Small letters only: a capital gives false unless it goes through LowerLetter first.
bool IsRussianLetter(TLetter c) {
    return RussianAlphabet.find(c) != TWord::npos;
}

namespace {
// From a capital to its small letter, ё apart, which stands outside the run.
constexpr TLetter CaseStep = U'а' - U'А';
} // namespace

TLetter UpperLetter(TLetter c) {
    if (c == U'ё')
        return U'Ё';
    // The run has 32 letters, each 0x20 above its capital: я U+044F gives Я U+042F.
    if (c >= U'а' && c <= U'я')
        return c - CaseStep;
    return c;
}

TLetter LowerLetter(TLetter c) {
    if (c == U'Ё')
        return U'ё';
    if (c >= U'А' && c <= U'Я')
        return c + CaseStep;
    return c;
}

std::string ToUtf8(TLetter c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string ToUtf8(const TWord& word) {
    std::string out;
    for (TLetter c : word)
        out += ToUtf8(c);
    return out;
}

} // namespace Core
