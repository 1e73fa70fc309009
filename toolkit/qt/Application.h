// Starting Qt, and every key press on a form going to the platform-free half first.
#pragma once

#include "native/Native.h"

#include <QApplication>

#include <string>

namespace Tk::QtBackend {

class TQtApplication : public QApplication {
  public:
    TQtApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

// Qt's code of a key of the list; 0 for None.
int QtKey(TKey key);

} // namespace Tk::QtBackend
