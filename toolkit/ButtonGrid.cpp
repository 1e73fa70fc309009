// A grid of buttons played by a finger: which button a point belongs to, and what the finger
// chooses; the backend only reports the finger and shows the enlarged button.
#include "toolkit/ButtonGrid.h"
#include "toolkit/Forms.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/native/Native.h"

namespace Tk {

TButtonGrid::TButtonGrid(TForm& owner, const TGridShape& shape)
    : FOwner(owner), FShape(shape), FCells(std::size_t(shape.Columns * shape.Rows)) {
    owner.Register(*this);
}

TButtonGrid::~TButtonGrid() {
    FOwner.Unregister(*this);
}

TRect TButtonGrid::Area() const {
    return {FShape.Left, FShape.Top, FShape.Left + FShape.Columns * FShape.CellWidth,
            FShape.Top + FShape.Rows * FShape.CellHeight};
}

void TButtonGrid::Place(TButton& button, int column, int row, int width, int height) {
    FCells[std::size_t(row * FShape.Columns + column)] = &button;
    button.SetBounds(FShape.Left + column * FShape.CellWidth + (FShape.CellWidth - width) / 2,
                     FShape.Top + row * FShape.CellHeight + (FShape.CellHeight - height) / 2, width,
                     height);
}

TButton* TButtonGrid::ButtonAt(int x, int y) const {
    const TRect area = Area();
    if (x < area.Left || y < area.Top || x >= area.Right || y >= area.Bottom)
        return nullptr;
    const int column = (x - area.Left) / FShape.CellWidth, row = (y - area.Top) / FShape.CellHeight;
    TButton* button = FCells[std::size_t(row * FShape.Columns + column)];
    return button && button->Visible() ? button : nullptr;
}

// Only a finger that came down on the grid counts; a second one while it is down is the
// platform's to drop.
void TButtonGrid::Touch(TFinger finger, int x, int y) {
    if (finger == TFinger::Down)
        FFingerDown = true;
    if (!FFingerDown)
        return;
    TButton* under = finger == TFinger::Cancelled ? nullptr : ButtonAt(x, y);
    if (finger == TFinger::Down || finger == TFinger::Moved) {
        Preview(under);
        return;
    }
    FFingerDown = false;
    Preview(nullptr);
    if (under)
        under->Click(); // ignored while it is disabled
}

void TButtonGrid::Preview(TButton* button) {
    if (button == FPreviewed)
        return;
    FPreviewed = button;
    if (FPeer)
        FPeer->Preview(button ? button->Peer() : nullptr);
}

void TButtonGrid::CreatePeer(Native::TFormPeer& form) {
    FPeer = Native::MakeButtonGridPeer(*this, form);
    SendArea();
}

void TButtonGrid::DestroyPeer() {
    FPeer.reset();
    FFingerDown = false;
    FPreviewed = nullptr;
}

void TButtonGrid::SendArea() {
    if (FPeer)
        FPeer->SetArea(FOwner.Scale()(Area()));
}

} // namespace Tk
