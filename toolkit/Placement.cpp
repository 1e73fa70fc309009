// Where a form goes on the screen: centred in the work area, at a scale that fits it.
#include "toolkit/Forms.h"
#include "toolkit/Scale.h"
#include "toolkit/native/Native.h"

namespace Tk {

namespace {

// Where a frame of this extent starts along one side of the work area: centred where it fits,
// so wholly inside; where it does not, at the area's start, so that the title bar's left end
// with its system menu, and the menu bar, stay on the screen.
int Centred(int extent, int start, int end) {
    return extent >= end - start ? start : start + (end - start - extent) / 2;
}

} // namespace

TRect ScreenWorkArea() {
    return Native::WorkArea();
}

// At the screen's density, or the largest that fits the work area, by the frame as it is now:
// at the screen's density when first placed, where it is largest. A shown window is not
// scaled up to measure it: resized twice, a window manager may move it meanwhile.
// The frame is measured again at the scale chosen: a menu bar made anew for it can come out
// taller than the one measured (Qt's), and then a smaller scale is taken, never a larger one.
void TForm::FitScale() {
    const TRect work = Native::WorkArea();
    int ceiling = FScreenDpi;
    for (int tries = 0; tries < 4; ++tries) {
        TRect extents;
        FPeer->FrameExtents(extents);
        const int dpi =
            FittingDpi(ceiling, FPeer->UnitDpi(), FClientWidth, FClientHeight, extents, work);
        if (dpi == FScale.Dpi)
            return;
        Rescale(dpi);
        ceiling = dpi;
    }
}

// Centred by the outer frame in the work area, at a scale that fits it. Where the platform
// learns the frame's size only after the window is up, it is placed again once, when the
// frame becomes known.
void TForm::PlaceOnScreen() {
    FitScale();
    TRect extents;
    const bool known = FPeer->FrameExtents(extents);
    const int width = FScale(FClientWidth) + extents.Left + extents.Right;
    const int height = FScale(FClientHeight) + extents.Top + extents.Bottom;
    const TRect work = Native::WorkArea();
    FPeer->MoveFrameTo(Centred(width, work.Left, work.Right),
                       Centred(height, work.Top, work.Bottom));
    FPlacement = known ? TPlacement::Done : TPlacement::Provisional;
}

} // namespace Tk
