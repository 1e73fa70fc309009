// Forms on the page: an in-page window with frame, caption, close box and menu bar, its client
// area showing the form's surface on a canvas beneath the controls.
#include "toolkit/Surface.h"
#include "toolkit/web/Web.h"

namespace Tk::WebBackend {

TWebForm::TWebForm(TForm& form, const Native::TFormState& state) : FForm(form), FId(NextId()) {
    TkFormCreate(FId);
    Listen(FId, this);
    SetCaption(state.Caption);
    SetSizeable(state.Sizeable);
    SetStayOnTop(state.StayOnTop);
    SetOpacity(state.Alpha);
    if (state.Icon)
        SetIcon(*state.Icon);
    SetMenu(state.Menu, state.MenuDpi);
    SetClientSize(state.ClientWidth, state.ClientHeight);
}
TWebForm::~TWebForm() {
    Unlisten(FId);
    TkFormDestroy(FId);
}

void TWebForm::SetCaption(const std::string& caption) {
    TkFormCaption(FId, caption.c_str());
}
void TWebForm::SetSizeable(bool sizeable) {
    TkFormResizable(FId, sizeable);
}
void TWebForm::SetStayOnTop(bool onTop) {
    FOnTop = onTop;
    TkFormOnTop(FId, onTop);
}
void TWebForm::SetOpacity(int alpha) {
    TkFormAlpha(FId, alpha);
}
void TWebForm::SetIcon(const TBitmap& icon) {
    const std::vector<std::uint32_t> pixels = RgbPixels(icon);
    TkFormIcon(FId, pixels.data(), icon.Width, icon.Height, Rgb(icon.Transparent));
}

// Items are numbered by their command, from 1: 0 stands for the bar.
void TWebForm::SetMenu(const std::vector<Native::TMenuEntry>& entries, int) {
    TkFormClearMenu(FId);
    int bar = 0;
    for (const Native::TMenuEntry& entry : entries) {
        const int item = entry.Command + 1;
        std::vector<std::uint32_t> icon;
        if (entry.Icon)
            icon = RgbPixels(*entry.Icon);
        TkMenuItem(item, FId, entry.OnBar ? 0 : bar, entry.Caption.c_str(),
                   entry.Icon ? icon.data() : nullptr, entry.Icon ? entry.Icon->Width : 0,
                   entry.Icon ? entry.Icon->Height : 0,
                   entry.Icon ? Rgb(entry.Icon->Transparent) : 0);
        if (entry.OnBar)
            bar = item;
    }
}

void TWebForm::SetClientSize(int width, int height) {
    TkFormClientSize(FId, width, height);
    TkFormSchedulePaint(FId);
}

TWebForm::TFrame TWebForm::FrameNow() const {
    int f[6];
    TkFormFrame(FId, f);
    return {f[0], f[1], f[2], f[3], f[4], f[5]};
}
TRect TWebForm::Frame() const {
    const TFrame f = FrameNow();
    return {f.Left, f.Top, f.Left + f.OuterWidth, f.Top + f.OuterHeight};
}
// The frame is even on the left, right and bottom; the caption and menu bar are on top.
bool TWebForm::FrameExtents(TRect& extents) const {
    const TFrame f = FrameNow();
    const int side = (f.OuterWidth - f.ClientWidth) / 2;
    extents = {side, f.OuterHeight - f.ClientHeight - side, side, side};
    return true;
}
void TWebForm::MoveFrameTo(int left, int top) {
    TkFormMove(FId, left, top);
}
void TWebForm::Show() {
    Paint();
    TkFormShow(FId);
}
void TWebForm::Hide() {
    TkFormHide(FId);
}
bool TWebForm::Visible() const {
    return TkFormVisible(FId);
}
void TWebForm::Activate() {
    TkFormActivate(FId);
}
bool TWebForm::Active() const {
    return TkFormActive(FId);
}
void TWebForm::OpenMenu() {
    TkFormOpenMenu(FId);
}
void TWebForm::InvalidateSurface(const TRect&) {
    TkFormSchedulePaint(FId);
}

// The surface as the client area shows it; the controls are the page's own elements.
TBitmap TWebForm::Snapshot() const {
    const TSurface& surface = Native::Events::Surface(FForm);
    const TFrame f = FrameNow();
    TBitmap bitmap(f.ClientWidth, f.ClientHeight);
    for (int y = 0; y < f.ClientHeight && y < surface.Height(); ++y)
        for (int x = 0; x < f.ClientWidth && x < surface.Width(); ++x)
            bitmap.At(x, y) = surface.Pixel(x, y);
    return bitmap;
}

// The page's events.
void TWebForm::Close() {
    Native::Events::CloseRequested(FForm);
}
void TWebForm::Resized(int width, int height) {
    Native::Events::Resized(FForm, width, height);
    Paint();
}
void TWebForm::FacesChanged() {
    Native::Events::FacesChanged(FForm);
}
void TWebForm::WorkAreaChanged() {
    Native::Events::WorkAreaChanged(FForm);
}
void TWebForm::Menu(int item) {
    Native::Events::MenuChosen(FForm, item - 1);
}
bool TWebForm::Key(const Native::TKeyPress& press) {
    return Native::Events::KeyPressed(FForm, press);
}
void TWebForm::Paint() {
    const TSurface& surface = Native::Events::Surface(FForm);
    TColor fill;
    if (surface.Uniform(fill)) // nothing drawn on it yet: no pixels to make and copy
        TkFormFill(FId, PixelWord(fill) & 0xFFFFFFu, surface.Width(), surface.Height());
    else
        TkFormPaint(FId, surface.Bits(), surface.Width(), surface.Height());
}

int FormId(const Native::TFormPeer& form) {
    return static_cast<const TWebForm&>(form).Id();
}

} // namespace Tk::WebBackend
