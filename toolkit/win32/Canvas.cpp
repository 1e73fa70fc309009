// The canvas on GDI: pens and brushes made for each call from the canvas's settings, drawn
// into the form's backing bitmap, then shown at once.
#include "toolkit/Canvas.h"
#include "Native.h"

namespace Tk {

namespace {

// Lives for one drawing call: the constructor selects pen and brush into the surface's device
// context, and the destructor puts the old ones back and repaints the window once the GDI call is
// done.
class TDrawing {
  public:
    TDrawing(TSurface& surface, const TPen& pen, const TBrush* brush) : FSurface(surface) {
        FPen = pen.Style == TPenStyle::Clear ? HPEN(GetStockObject(NULL_PEN))
                                             : CreatePen(PS_SOLID, pen.Width, ToWin(pen.Color));
        // Stock pens belong to the system, so only one from CreatePen is deleted later.
        FOwnPen = pen.Style != TPenStyle::Clear;
        FOldPen = SelectObject(surface.Dc, FPen);
        FOldBrush = SelectObject(surface.Dc, brush ? BrushHandle(brush->Color)
                                                   : HBRUSH(GetStockObject(NULL_BRUSH)));
    }
    ~TDrawing() {
        // The old pen goes back first, since GDI does not delete a pen that is still selected.
        SelectObject(FSurface.Dc, FOldPen);
        SelectObject(FSurface.Dc, FOldBrush);
        if (FOwnPen)
            DeleteObject(FPen);
        InvalidateRect(FSurface.Window, nullptr, FALSE);
        UpdateWindow(FSurface.Window);
    }
    HDC Dc() const { return FSurface.Dc; }

  private:
    TSurface& FSurface;
    HPEN FPen;
    bool FOwnPen;
    HGDIOBJ FOldPen, FOldBrush;
};

} // namespace

void TCanvas::MoveTo(int x, int y) {
    FX = x;
    FY = y;
}

void TCanvas::LineTo(int x, int y) {
    TDrawing drawing(FSurface, Pen, nullptr);
    MoveToEx(drawing.Dc(), FX, FY, nullptr);
    ::LineTo(drawing.Dc(), x, y);
    // GDI leaves the end point itself undrawn; the next LineTo starts from it.
    MoveTo(x, y);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    TDrawing drawing(FSurface, Pen, &Brush);
    ::Ellipse(drawing.Dc(), x1, y1, x2, y2);
}

void TCanvas::FillRect(const TRect& rect) {
    TDrawing drawing(FSurface, Pen, nullptr);
    const RECT area{rect.Left, rect.Top, rect.Right, rect.Bottom};
    ::FillRect(drawing.Dc(), &area, BrushHandle(Brush.Color));
}

TColor TCanvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= FSurface.Width || y >= FSurface.Height)
        return clBlack;
    // Rows follow each other without padding: at Width 100, (5, 2) is word 205, and 0x00FF8000
    // there gives red 255, green 128, blue 0.
    const std::uint32_t p = FSurface.Bits[y * FSurface.Width + x];
    return TColor{std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)};
}

} // namespace Tk
