#include "ui/TypedKeys.h"

#include <array>
#include <string_view>

namespace Ui {

namespace {

// The Russian layout's letter rows, and the Latin keys at the same places, unshifted and
// shifted.
struct TLayoutRow {
    // The three strings must be equally long, as one index reads them all.
    std::u32string_view Russian, Latin, LatinShifted;
};
constexpr std::array<TLayoutRow, 4> Layout{{
    {U"йцукенгшщзхъ", U"qwertyuiop[]", U"QWERTYUIOP{}"},
    {U"фывапролджэ", U"asdfghjkl;'", U"ASDFGHJKL:\""},
    {U"ячсмитьбю", U"zxcvbnm,.", U"ZXCVBNM<>"},
    {U"ё", U"`", U"~"},
}};

} // namespace

Core::TLetter LetterOfKey(char32_t typed) {
    const Core::TLetter lower = Core::LowerLetter(typed);
    if (Core::IsRussianLetter(lower))
        return lower;
    for (const TLayoutRow& row : Layout)
        for (std::size_t i = 0; i < row.Russian.size(); ++i)
            if (row.Latin[i] == typed || row.LatinShifted[i] == typed)
                return row.Russian[i];
    return 0;
}

} // namespace Ui
