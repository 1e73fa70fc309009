#include "ui/TypedKeys.h"

#include "ui/Keyboard.h"

#include <array>
#include <string_view>

namespace Ui {

namespace {

// The Russian layout's letter rows, and the Latin keys at the same places, unshifted and
// shifted.
struct TLayoutRow {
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

bool IsArrow(Tk::TKey key) {
    return key == Tk::TKey::Left || key == Tk::TKey::Right || key == Tk::TKey::Up ||
           key == Tk::TKey::Down;
}

bool StepOnGrid(Tk::TKey arrow, int& row, int& column) {
    int r = row, c = column;
    switch (arrow) {
    case Tk::TKey::Left:
        --c;
        break;
    case Tk::TKey::Right:
        ++c;
        break;
    case Tk::TKey::Up:
        --r;
        break;
    case Tk::TKey::Down:
        ++r;
        break;
    default:
        return false;
    }
    if (r < 0 || r >= KeyGrid.Rows || c < 0 || c >= KeyGrid.Columns)
        return false;
    row = r;
    column = c;
    return true;
}

} // namespace Ui
