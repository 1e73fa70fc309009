/*
 * Ties each letter to its button number and grid cell in one table, and finds an entry by its cell
 * without a search.
 */
#include "ui/Keyboard.h"

namespace Ui {

// Alphabetical, row by row on KeyGrid; the button numbers follow the focus order.
const std::array<TKeyboardKey, KeyCount> Keyboard{{
    {U'а', 31, 0, 0}, {U'б', 26, 0, 1},  {U'в', 25, 0, 2},  {U'г', 24, 0, 3}, {U'д', 23, 0, 4},
    {U'е', 22, 0, 5}, {U'ё', 21, 0, 6},  {U'ж', 1, 0, 7},   {U'з', 2, 0, 8},  {U'и', 3, 0, 9},
    {U'й', 4, 0, 10}, {U'к', 5, 1, 0},   {U'л', 6, 1, 1},   {U'м', 7, 1, 2},  {U'н', 8, 1, 3},
    {U'о', 9, 1, 4},  {U'п', 10, 1, 5},  {U'р', 11, 1, 6},  {U'с', 12, 1, 7}, {U'т', 13, 1, 8},
    {U'у', 14, 1, 9}, {U'ф', 15, 1, 10}, {U'х', 16, 2, 0},  {U'ц', 17, 2, 1}, {U'ч', 18, 2, 2},
    {U'ш', 19, 2, 3}, {U'щ', 20, 2, 4},  {U'ъ', 27, 2, 5},  {U'ы', 28, 2, 6}, {U'ь', 29, 2, 7},
    {U'э', 30, 2, 8}, {U'ю', 33, 2, 9},  {U'я', 32, 2, 10},
}};

// Depends on the table's row-by-row order: row 1, column 3 gives index 14, the letter 'н'. The
// caller must keep both arguments inside the grid.
const TKeyboardKey& KeyAt(int row, int column) {
    return Keyboard[std::size_t(row * KeyGrid.Columns + column)];
}

} // namespace Ui
