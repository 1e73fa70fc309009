// The Qt backend: the library's native calls made on Qt 6 Widgets. Private to toolkit/qt.
// This header holds the conversions between the toolkit's values and Qt's.
//
// What it implements: the application (the standard streams, event loop, timers, every key press
// sent to its form first) in Application; the command line and Qt's own options in Arguments; a
// display that cannot be opened or is lost, at any moment, told in one line in Display; a session
// bus that does not answer left out in Bus; forms as main windows whose central widget shows the
// form's surface in Form; the peer base in Control (each peer set up from its state value before
// Qt makes the platform's window); buttons, labels, static text, the read-only text box and the
// picture in StdCtrls; the menu bar and its drop-downs in Menus; font stand-ins and text metrics
// in Fonts; bitmaps as images and icons, and images as bitmaps, in Bitmaps; keys by name,
// character and place in KeyMap; roles for the widgets that paint their own content in
// Accessibility.
//
// What it leaves as a no-op, and why:
// - SetTitle: Linux desktops show no program title apart from the windows' own captions.
// - The peer base's SetText and SetAlignment, and SelectAll: only the controls that show a
//   text, align it or select it (StdCtrls) do anything with them.
// - A button's SetColor only paints it again: the style draws the button, and the form's
//   colour around it is the client area's beneath.
// - A form's SetMenu takes no density: Qt scales the bar's font itself.
// - Button grids (MakeButtonGridPeer gives none): Qt turns a touch into the mouse's press and
//   release, so that a finger clicks the button it lifts on, as the mouse does.
#pragma once

#include "toolkit/native/Native.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

class QIcon;

namespace Tk::QtBackend {

inline QString Text(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}
inline std::string Utf8(const QString& text) {
    return text.toStdString();
}
inline QColor Colour(TColor c) {
    return QColor(c.R, c.G, c.B);
}
// A font of the installed families that stand in for the named one.
QFont Font(const TFont& font);
// The font with a generic family name replaced by the installed family it stands for.
QFont Resolved(QFont font);
// Bitmaps: the bitmap with its transparent colour left out, as an image and as an icon.
QImage Image(const TBitmap& bitmap);
QIcon Icon(const TBitmap& bitmap);
// The image's pixels as a bitmap's, opaque.
TBitmap Bitmap(const QImage& image);

class TQtForm;
// The client area of a form's window, where its controls are made.
QWidget* ClientOf(Native::TFormPeer& form);

} // namespace Tk::QtBackend
