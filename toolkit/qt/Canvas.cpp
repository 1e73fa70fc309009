// The canvas on Qt: crisp, unsmoothed strokes with round ends into the backing image.
#include "toolkit/Canvas.h"
#include "Native.h"

#include <QPainter>

namespace Tk {

namespace {

// Draws into the surface with the canvas's pen and brush, then shows the result at once.
class TDrawing {
  public:
    // The painter is open on the surface's image as long as this object lives, and an image takes
    // one active painter at a time, so keep the object for one drawing only.
    TDrawing(TSurface& surface, const TPen& pen, const TBrush* brush)
        : FSurface(surface), FPainter(&surface.Image) {
        FPainter.setRenderHint(QPainter::Antialiasing, false);
        if (pen.Style == TPenStyle::Clear)
            FPainter.setPen(Qt::NoPen);
        else
            FPainter.setPen(
                QPen(ToQt(pen.Color), pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        FPainter.setBrush(brush ? QBrush(ToQt(brush->Color)) : QBrush(Qt::NoBrush));
    }
    ~TDrawing() {
        // Ended by hand, because members are destroyed only after this body: the image is released
        // before the widget is told to repaint from it.
        FPainter.end();
        FSurface.Client->update();
    }
    QPainter& Painter() { return FPainter; }

  private:
    TSurface& FSurface;
    QPainter FPainter;
};

} // namespace

void TCanvas::MoveTo(int x, int y) {
    FX = x;
    FY = y;
}

void TCanvas::LineTo(int x, int y) {
    // The temporary lives to the end of the statement, so the line is drawn before its destructor
    // asks for the repaint.
    TDrawing(FSurface, Pen, nullptr).Painter().drawLine(QPoint(FX, FY), QPoint(x, y));
    MoveTo(x, y);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    TDrawing(FSurface, Pen, &Brush).Painter().drawEllipse(QRectF(x1, y1, x2 - x1, y2 - y1));
}

void TCanvas::FillRect(const TRect& rect) {
    TDrawing drawing(FSurface, Pen, nullptr);
    // A QRect made of two points includes both, hence the 1 taken off: Left 10 and Right 20 fill
    // columns 10 to 19.
    drawing.Painter().fillRect(
        QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1)),
        ToQt(Brush.Color));
}

TColor TCanvas::Pixel(int x, int y) const {
    const QImage& image = FSurface.Image;
    const qreal ratio = image.devicePixelRatio();
    // Callers count in logical pixels, the image in device pixels: at a ratio of 1.5, x = 3 reads
    // column 4.
    const QPoint at(int(x * ratio), int(y * ratio));
    return image.valid(at) ? FromQt(image.pixelColor(at)) : clBlack;
}

} // namespace Tk
