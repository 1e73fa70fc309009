// What the Qt backend keeps behind each toolkit object. Private to toolkit/qt.
#pragma once

#include "toolkit/Graphics.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace Tk {

class TForm;

inline QString ToQt(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}
inline std::string FromQt(const QString& text) {
    return text.toStdString();
}
inline QColor ToQt(TColor c) {
    return QColor(c.R, c.G, c.B);
}
inline TColor FromQt(QColor c) {
    return RGB(std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()));
}
QFont ToQt(const TFont& font);
QImage ToQt(const TBitmap& bitmap);

// Maps the Windows font names the windows use to installed families with Cyrillic.
void InstallFontSubstitutes();

struct TControlHandle {
    QPointer<QWidget> Widget;
};

// The backing image of a client area, painted beneath its controls.
struct TSurface {
    QImage Image;
    QWidget* Client = nullptr;
};

// The client area: everything below the menu bar.
class TClientArea : public QWidget {
  public:
    TClientArea(TSurface& surface, QWidget* parent) : QWidget(parent), FSurface(surface) {}

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    TSurface& FSurface;
};

class TFormWindow : public QMainWindow {
  public:
    explicit TFormWindow(TForm& form) : FForm(form) {}

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void FitOuterSize();
    TForm& FForm;

  public:
    QSize OuterSize; // wanted outer size, when set
    bool Centred = false;
    bool Fixed = true;
};

struct TFormHandle {
    TSurface Surface;
    TFormWindow* Window = nullptr;
    TClientArea* Client = nullptr;
};

struct TTimerHandle {
    QTimer Timer;
};

} // namespace Tk
