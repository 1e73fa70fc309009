#include "toolkit/qt/Form.h"
#include "toolkit/Forms.h"
#include "toolkit/Surface.h"
#include "toolkit/qt/Menus.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdint>

namespace Tk {

namespace QtBackend {

TClientArea::TClientArea(const TSurface& surface, QWidget* parent)
    : QWidget(parent), FSurface(surface) {
    // Qt no longer clears the background before a paint, which avoids flicker; in return, whatever
    // paintEvent leaves out keeps its old pixels.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

namespace {

// How long after a placement a move by the window manager is undone.
constexpr int PlaceHeldMs = 1500;

// The window's backing image, where it has the surface's pixel layout and no scaling.
QImage* PlainTarget(QPainter& painter) {
    // During a paint event this is the device really drawn on, the window's backing store, while
    // painter.device() would give the widget.
    QPaintDevice* device = painter.paintEngine()->paintDevice();
    // A pure shift passes, as the caller adds it to the row addresses; a scale, as on a screen
    // with a ratio of 2, does not.
    if (!device || device->devType() != QInternal::Image ||
        painter.deviceTransform().type() > QTransform::TxTranslate)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    // Both formats keep an opaque pixel as the same 32-bit word, so rows can be copied without
    // conversion.
    const bool layout = image->format() == QImage::Format_ARGB32_Premultiplied ||
                        image->format() == QImage::Format_RGB32;
    return layout ? image : nullptr;
}

} // namespace

// A surface still of one colour has nothing to copy: each exposed rectangle is filled.
// Otherwise each is copied row by row straight into the backing image, as QPainter would hand
// a copy this large to a pool of threads.
void TClientArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    TColor fill;
    const bool uniform = FSurface.Uniform(fill);
    if (uniform) {
        for (const QRect& rect : event->region())
            painter.fillRect(rect, Colour(fill));
        return;
    }
    QImage* target = PlainTarget(painter);
    if (!target) {
        // This wraps the surface's own memory without copying it, at 4 bytes a pixel, so it must
        // not outlive this call.
        const QImage image(reinterpret_cast<const uchar*>(FSurface.Bits()), FSurface.Width(),
                           FSurface.Height(), FSurface.Width() * 4, QImage::Format_RGB32);
        for (const QRect& rect : event->region())
            painter.drawImage(rect, image, rect);
        return;
    }
    // Where the client area starts in the backing image, for example below the menu bar. It must
    // be read before end(), which takes the painter's transform away.
    const QPoint offset = painter.deviceTransform().map(QPoint(0, 0));
    painter.end();
    // Keeps reads inside the surface and writes inside the target. With an offset of (0, 22) and a
    // target of 300 x 222, the target covers rows -22 to 199 in client coordinates; a surface of
    // 300 x 200 then leaves rows 0 to 199.
    const QRect area =
        QRect(0, 0, FSurface.Width(), FSurface.Height()) & target->rect().translated(-offset);
    for (const QRect& exposed : event->region()) {
        // Where the two do not meet, the result is a null rectangle with top 0 and bottom -1, and
        // the loop below does not run.
        const QRect rect = exposed & area;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(target->scanLine(y + offset.y())) +
                        rect.left() + offset.x();
            std::copy_n(FSurface.Bits() + y * FSurface.Width() + rect.left(), rect.width(), row);
        }
    }
}

QWidget* ClientOf(Native::TFormPeer& form) {
    return static_cast<TQtForm&>(form).Client();
}

// Qt makes the platform's window only when it is first shown: all of it is set here first.
TQtForm::TQtForm(TForm& form, const Native::TFormState& state)
    : FForm(form), FClient(new TClientArea(Native::Events::Surface(form), this)),
      FSizeable(state.Sizeable) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   (state.StayOnTop ? Qt::WindowStaysOnTopHint : Qt::Widget));
    setCentralWidget(FClient);
    setWindowTitle(Text(state.Caption));
    setWindowOpacity(state.Alpha / 255.0);
    if (state.Icon)
        SetIcon(*state.Icon);
    if (!state.Menu.empty())
        setMenuBar(MakeMenuBar(FForm, state.Menu));
    SetClientSize(state.ClientWidth, state.ClientHeight);
}

void TQtForm::SetCaption(const std::string& caption) {
    setWindowTitle(Text(caption));
}

void TQtForm::SetSizeable(bool sizeable) {
    FSizeable = sizeable;
    if (FClientSize.isValid())
        SetClientSize(FClientSize.width(), FClientSize.height());
}

void TQtForm::SetStayOnTop(bool onTop) {
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown)
        show(); // changing the flags hides the window
}

void TQtForm::SetOpacity(int alpha) {
    setWindowOpacity(alpha / 255.0);
}

void TQtForm::SetIcon(const TBitmap& icon) {
    setWindowIcon(Icon(icon));
}

void TQtForm::SetMenu(const std::vector<Native::TMenuEntry>& entries, int) {
    setMenuBar(entries.empty() ? nullptr : MakeMenuBar(FForm, entries));
    if (FClientSize.isValid())
        SetClientSize(FClientSize.width(), FClientSize.height());
}

int TQtForm::BarHeight() const {
    return menuWidget() ? menuWidget()->sizeHint().height() : 0;
}

// Qt scales every size by the screen's pixel ratio: one logical pixel is one of the screen's
// at 96 divided by it.
int TQtForm::UnitDpi() const {
    return qRound(TScale::Logical / devicePixelRatioF());
}

// A fixed form's window is exactly its client area and menu bar; a sizeable one starts so.
void TQtForm::SetClientSize(int width, int height) {
    FClientSize = QSize(width, height);
    if (FSizeable) {
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        FClient->setMinimumSize(0, 0);
        FClient->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(width, height + BarHeight());
    } else {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        FClient->setFixedSize(width, height);
        if (screen()) // Qt's adjustSize reads the screen's area, and there may be none
            adjustSize();
    }
}

TRect TQtForm::Frame() const {
    const QRect frame = frameGeometry();
    return {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

// Known once the window manager has framed the window; until then only the menu bar.
bool TQtForm::FrameExtents(TRect& extents) const {
    extents = {FMargins.left(), FMargins.top() + BarHeight(), FMargins.right(), FMargins.bottom()};
    return !FMargins.isNull();
}

void TQtForm::MoveFrameTo(int left, int top) {
    FPlace = QPoint(left, top);
    FPlaceHeld.setRemainingTime(PlaceHeldMs);
    move(FPlace); // Qt places a top-level widget by its frame
}

// The window manager moved the frame elsewhere than placed, just after the placement: placed
// again (a player's drag comes later than that).
void TQtForm::KeepPlace() {
    if (!FPlaceHeld.hasExpired() && isVisible() && frameGeometry().topLeft() != FPlace)
        move(FPlace);
}

void TQtForm::Show() {
    show();
    raise();
    activateWindow();
}

void TQtForm::Hide() {
    hide();
}

bool TQtForm::Visible() const {
    return isVisible();
}

void TQtForm::Activate() {
    raise();
    activateWindow();
}

bool TQtForm::Active() const {
    return isActiveWindow();
}

void TQtForm::OpenMenu() {
    if (auto* bar = qobject_cast<QMenuBar*>(menuWidget()); bar && !bar->actions().isEmpty()) {
        bar->setFocus(Qt::MenuBarFocusReason);
        bar->setActiveAction(bar->actions().first());
    }
}

bool TQtForm::StaysOnTop() const {
    return windowHandle() && windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

void TQtForm::InvalidateSurface(const TRect& area) {
    FClient->update(area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top);
}

void TQtForm::Repaint() {
    repaint();
}

TBitmap TQtForm::Snapshot() const {
    const QImage image = FClient->grab().toImage().scaled(
        FClient->width(), FClient->height(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return Bitmap(image);
}

// The form decides: the window stays until the form lets it go.
void TQtForm::closeEvent(QCloseEvent* event) {
    event->ignore();
    Native::Events::CloseRequested(FForm);
}

void TQtForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    CheckFrame();
    // The window manager tells the frame's size a little after mapping.
    QTimer::singleShot(200, this, [this] {
        CheckFrame();
        KeepPlace();
    });
}

void TQtForm::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    CheckFrame();
    KeepPlace();
}

void TQtForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    const QSize client = FClient->size();
    if (FSizeable && isVisible() && FClientSize.isValid() && event->spontaneous()) {
        FClientSize = client;
        Native::Events::Resized(FForm, client.width(), client.height());
    }
    CheckFrame();
}

void TQtForm::CheckFrame() {
    const QRect outer = frameGeometry(), inner = geometry();
    const QMargins margins(inner.left() - outer.left(), inner.top() - outer.top(),
                           outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (margins == FMargins)
        return;
    FMargins = margins;
    Native::Events::FrameChanged(FForm);
}

} // namespace QtBackend

} // namespace Tk
