// Buttons laid in a grid of equal cells, played by a finger as one keyboard.
#pragma once

#include "toolkit/Graphics.h"
#include "toolkit/Object.h"

#include <memory>
#include <vector>

namespace Tk {

class TButton;
class TForm;
namespace Native {
class TButtonGridPeer;
class TFormPeer;
struct Events;
} // namespace Native

// Where the cells lie on the form's client area.
struct TGridShape {
    int Left = 0, Top = 0; // the first cell's top left corner
    int Columns = 0, Rows = 0;
    int CellWidth = 0, CellHeight = 0; // a button and its share of the gaps around it
};

// What a finger does on the grid, as the platform reports it.
enum class TFinger { Down, Moved, Lifted, Cancelled };

// On a touch screen every point of a cell, its button and its share of the gaps, belongs to
// the cell's button; while a finger is down the button under it is shown enlarged above it,
// and on lifting the button then under the finger is clicked; a finger lifted off the grid
// clicks nothing. The mouse and the pen click the buttons themselves, as any button's.
class TButtonGrid : public TObject {
  public:
    TButtonGrid(TForm& owner, const TGridShape& shape);
    ~TButtonGrid() override;

    const TGridShape& Shape() const { return FShape; }
    // The cells' whole area.
    TRect Area() const;
    // Sets the button's bounds to the middle of its cell, at the size given.
    void Place(TButton& button, int column, int row, int width, int height);
    // The shown button whose cell holds the point of the client area; null for none.
    TButton* ButtonAt(int x, int y) const;

    // A finger's input as a user gives it, at a point of the client area.
    void Touch(TFinger finger, int x, int y);
    // The button shown enlarged under the finger; null when none is.
    TButton* Previewed() const { return FPreviewed; }

  private:
    friend class TForm;
    friend struct Native::Events;
    void CreatePeer(Native::TFormPeer& form);
    void DestroyPeer();
    void SendArea();
    void Preview(TButton* button);

    TForm& FOwner;
    TGridShape FShape;
    std::vector<TButton*> FCells;                   // by row, then column
    std::unique_ptr<Native::TButtonGridPeer> FPeer; // null where the platform has no fingers
    bool FFingerDown = false;
    TButton* FPreviewed = nullptr;
};

} // namespace Tk
