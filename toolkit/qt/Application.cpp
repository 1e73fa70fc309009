// The Qt side of the application object.
#include "toolkit/Application.h"
#include "Native.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

#include <memory>

namespace Tk {

namespace {
int ArgumentCount = 1;
char ProgramName[] = "bukvareya";
char* Arguments[] = {ProgramName, nullptr};
std::unique_ptr<QApplication> QtApplication;
} // namespace

void TApplication::Initialize() {
    if (QtApplication)
        return;
    QtApplication = std::make_unique<QApplication>(ArgumentCount, Arguments);
    QApplication::setQuitOnLastWindowClosed(false); // only the main form ends the program
    InstallFontSubstitutes();
}

void TApplication::SetTitle(const std::string& title) {
    FTitle = title;
    // The name only: a display name would be appended to every window's title.
    QApplication::setApplicationName(ToQt(title));
}

void TApplication::SetIcon(const TBitmap& icon) {
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ToQt(icon))));
}

int TApplication::Run() {
    if (FTerminated)
        return 0;
    if (TForm* main = MainForm())
        main->Show();
    const int code = QApplication::exec();
    Shutdown();
    return code;
}

void TApplication::Shutdown() {
    DestroyForms();
    QtApplication.reset();
}

void TApplication::Terminate() {
    FTerminated = true;
    QApplication::exit(0);
}

void TApplication::ProcessMessages() {
    QApplication::processEvents();
}

void TApplication::ProcessMessagesFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace Tk
