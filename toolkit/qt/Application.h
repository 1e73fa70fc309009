// Starting Qt, and every key press on a form going to the platform-free half first.
#pragma once

#include "toolkit/native/Native.h"

#include <QApplication>

#include <string>

class QKeyEvent;

namespace Tk::QtBackend {

class TQtApplication : public QApplication {
  public:
    TQtApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

// KeyMap: Qt's code of a key of the list, 0 for None; and the press a key event stands for.
int QtKey(TKey key);
Native::TKeyPress PressOf(const QKeyEvent& event);

} // namespace Tk::QtBackend
