// The arrow keys' steps over the letter grid: one cell at a time, none past an edge.
#include "ui/ArrowKeys.h"

#include "ui/Keyboard.h"

namespace Ui {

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
