// Conversions between the toolkit's values and Qt's. Private to toolkit/qt.
#pragma once

#include "native/Native.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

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
// The bitmap with its transparent colour left out.
QImage Image(const TBitmap& bitmap);

class TFormWindow;
// The client area of a form's window, where its controls are made.
QWidget* ClientOf(Native::TFormPeer& form);

} // namespace Tk::QtBackend
