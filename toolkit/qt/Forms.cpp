// Forms on Qt: a main window whose central widget is the client area with its backing image.
#include "toolkit/Forms.h"
#include "MenuBar.h"
#include "Native.h"
#include "toolkit/Application.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace Tk {

void TClientArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The image carries its device pixel ratio, so Qt draws it at logical size; Qt also clips the
    // drawing to the exposed part.
    painter.drawImage(0, 0, FSurface.Image);
}

void TFormWindow::closeEvent(QCloseEvent* event) {
    if (&FForm == Application().MainForm()) {
        event->accept(); // closing the main form ends the program
        Application().Terminate();
        return;
    }
    // For other forms the event stays accepted, as Qt sends it, and Qt closes the window itself.
    if (FForm.HideOnClose()) {
        // Only hidden, keeping its native window for the next show.
        event->ignore();
        hide();
    }
}

void TFormWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The frame may still count as nothing at this point, so the fit is tried again after 200 ms
    // and at each move.
    FitOuterSize();
    // The window manager tells the frame's size a little after mapping.
    QTimer::singleShot(200, this, [this] { FitOuterSize(); });
}

void TFormWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    FitOuterSize(); // the frame's size is known once the window manager has framed it
}

void TFormWindow::FitOuterSize() {
    // Invalid unless SetOuterSize was called; the window then keeps the size its client area gave
    // it.
    if (!OuterSize.isValid())
        return;
    // The frame is the difference between the outer and inner sizes: 308 x 228 around 300 x 200 is
    // 8 x 28, so a wanted outer size of 400 x 300 makes the window 392 x 272.
    const QSize frame = frameGeometry().size() - size();
    const QSize wanted = OuterSize - frame;
    if (size() != wanted)
        resize(wanted);
}

static void FillSurface(TSurface& surface, TColor color) {
    surface.Image.fill(ToQt(color));
    surface.Client->update();
}

TForm::TForm(const TFont& font) : FHandle(std::make_unique<TFormHandle>()), FFont(font) {
    // The order matters. The client area and the canvas refer to the surface inside FHandle, which
    // therefore comes first and stays in place, and SetClientSize needs the window, its layout and
    // Surface.Client, so it comes last.
    auto* window = new TFormWindow(*this);
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    FHandle->Window = window;
    FHandle->Client = new TClientArea(FHandle->Surface, window);
    FHandle->Surface.Client = FHandle->Client;
    window->setCentralWidget(FHandle->Client);
    FCanvas = std::make_unique<TCanvas>(FHandle->Surface);
    SetClientSize(200, 100);
}

TForm::~TForm() {
    // Qt deletes the client area with the window, as its child.
    delete FHandle->Window;
}

void TForm::SetCaption(const std::string& caption) {
    FHandle->Window->setWindowTitle(ToQt(caption));
}
std::string TForm::Caption() const {
    return FromQt(FHandle->Window->windowTitle());
}

void TForm::SetClientSize(int width, int height) {
    const qreal ratio = qApp->devicePixelRatio();
    TSurface& surface = FHandle->Surface;
    // The image is kept in device pixels: 200 x 100 at a ratio of 1.5 becomes 300 x 150, while the
    // ratio set on it lets drawing go on in logical units. A new QImage holds undefined pixels, so
    // it is filled at once; anything drawn before the call is lost.
    surface.Image = QImage(int(width * ratio), int(height * ratio), QImage::Format_RGB32);
    surface.Image.setDevicePixelRatio(ratio);
    FillSurface(surface, FColor);
    TFormWindow& window = *FHandle->Window;
    if (window.Fixed) {
        // The size is fixed on the client area, not the window: the layout's constraint then makes
        // the window follow it, menu bar included.
        FHandle->Client->setFixedSize(width, height);
        window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        FHandle->Client->setMinimumSize(0, 0);
        FHandle->Client->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const int bar = window.menuWidget() ? window.menuWidget()->sizeHint().height() : 0;
        window.resize(width, height + bar);
    }
}

int TForm::ClientWidth() const {
    return FHandle->Client->width();
}
int TForm::ClientHeight() const {
    return FHandle->Client->height();
}

void TForm::SetOuterSize(int width, int height) {
    TFormWindow& window = *FHandle->Window;
    // Kept for FitOuterSize, because before the window manager has framed the window the frame
    // counts as 0 x 0 here. Asking for 400 x 300 with a menu bar of 22 then gives a client area of
    // 400 x 278.
    window.OuterSize = QSize(width, height);
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize client = window.OuterSize - frame;
    const int bar = window.menuWidget() ? window.menuWidget()->sizeHint().height() : 0;
    SetClientSize(client.width(), client.height() - bar);
}

int TForm::Width() const {
    return FHandle->Window->frameGeometry().width();
}
int TForm::Height() const {
    return FHandle->Window->frameGeometry().height();
}
int TForm::Left() const {
    return FHandle->Window->frameGeometry().left();
}
int TForm::Top() const {
    return FHandle->Window->frameGeometry().top();
}

void TForm::SetBorderStyle(TBorderStyle style) {
    TFormWindow& window = *FHandle->Window;
    window.Fixed = style == TBorderStyle::Single;
    // Must come before SetClientSize, whose resize would otherwise be overruled by the layout.
    if (!window.Fixed)
        window.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    // Takes the size from the image, as the client widget may not be laid out yet; an image of 300
    // x 150 at a ratio of 1.5 gives back 200 x 100. The call also replaces the image, so the form
    // has to draw again.
    SetClientSize(FHandle->Surface.Image.deviceIndependentSize().toSize().width(),
                  FHandle->Surface.Image.deviceIndependentSize().toSize().height());
}

void TForm::SetFormStyle(TFormStyle style) {
    FFormStyle = style;
    FHandle->Window->setWindowFlag(Qt::WindowStaysOnTopHint, style == TFormStyle::StayOnTop);
}

void TForm::SetColor(TColor color) {
    FColor = color;
    QPalette palette = FHandle->Window->palette();
    palette.setColor(QPalette::Window, ToQt(color));
    FHandle->Window->setPalette(palette);
    // Wipes everything drawn so far, so set the colour before drawing.
    FillSurface(FHandle->Surface, color);
}

void TForm::SetAlphaBlend(int value) {
    FAlpha = value;
    // Runs from 0, invisible, to 255, opaque: 51 gives 0.2.
    FHandle->Window->setWindowOpacity(value / 255.0);
}

void TForm::SetIcon(const TBitmap& icon) {
    FHandle->Window->setWindowIcon(QIcon(QPixmap::fromImage(ToQt(icon))));
}

void TForm::SetMenu(TMainMenu* menu) {
    FMenu = menu;
    // Qt takes over the new bar and disposes of the previous one; null removes it.
    FHandle->Window->setMenuBar(menu ? MakeMenuBar(*menu) : nullptr);
}

void TForm::Show() {
    TFormWindow& window = *FHandle->Window;
    // Centred on the first show only, so a form hidden and shown again stays where the user moved
    // it.
    if (!window.Centred) {
        window.Centred = true;
        if (window.Fixed)
            window.adjustSize(); // lay out menu bar and client area before measuring
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Prefers the outer size asked for, since the frame is not known before the first show.
        const QSize size = window.OuterSize.isValid() ? window.OuterSize : window.size();
        // On a free area of 1920 x 1080 the centre is (959, 539), so a form of 400 x 300 goes to
        // (759, 389).
        window.move(screen.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    window.show();
    window.raise();
    window.activateWindow();
}

void TForm::Hide() {
    FHandle->Window->hide();
}
bool TForm::Visible() const {
    return FHandle->Window->isVisible();
}

void TForm::SetFocus() {
    FHandle->Window->raise();
    FHandle->Window->activateWindow();
}

bool TForm::Active() const {
    return FHandle->Window->isActiveWindow();
}
void TForm::Close() {
    // Goes through closeEvent, so it has the same effect as the title bar's close button.
    FHandle->Window->close();
}
void TForm::Repaint() {
    FHandle->Window->repaint();
}

TBitmap TForm::Snapshot() const {
    // Brings the device pixels of the grab back to logical size, so the bitmap measures
    // ClientWidth by ClientHeight at any ratio.
    const QImage image = FHandle->Client->grab().toImage().scaled(
        ClientWidth(), ClientHeight(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    TBitmap bitmap(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            bitmap.At(x, y) = FromQt(image.pixelColor(x, y));
    return bitmap;
}

} // namespace Tk
