// Starting Qt, and every key press on a form going to the platform-free half first.
#pragma once

#include <QApplication>

#include <string>

namespace Tk::QtBackend {

class TApplication : public QApplication {
  public:
    TApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

// Whether Qt can start on the display it was given; else a one-line reason.
bool PlatformUsable(int& argc, char** argv, std::string& error);

} // namespace Tk::QtBackend
