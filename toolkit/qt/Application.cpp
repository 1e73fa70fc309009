// The Qt side of the program: the application object, its event loop and its timers.
#include "Application.h"
#include "Accessibility.h"
#include "Qt.h"
#include "toolkit/Application.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace Tk::Native {

namespace {
// Made by Initialize and deleted by Shutdown alone, never by a static's destructor: exit()
// called from inside the event loop would run it down under the loop.
QtBackend::TApplication* QtApplication = nullptr;
// Stopped timers are kept for reuse: a timer may be stopped from its own timeout.
std::map<TTimerId, std::unique_ptr<QTimer>> Timers;
std::vector<TTimerId> Idle;
TTimerId NextTimer = 1;
} // namespace

bool Initialize(int& argc, char** argv, std::string& error) {
    if (QtApplication)
        return true;
    if (!QtBackend::PlatformUsable(argc, argv, error))
        return false;
    // The menu bar is our own widget: no desktop-wide menu bar, and no bus opened to find one.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QtApplication = new QtBackend::TApplication(argc, argv);
    // The window class: the instance is the program's file name, the class Qt's application
    // name; the desktop file is the program's name.
    const TIdentity& identity = TApplication::Identity();
    if (!identity.ClassName.empty())
        QApplication::setApplicationName(QtBackend::Text(identity.ClassName));
    if (!identity.Name.empty())
        QGuiApplication::setDesktopFileName(QtBackend::Text(identity.Name));
    QtBackend::WatchDisplay();
    QApplication::setQuitOnLastWindowClosed(false); // only the main form ends the program
    QtBackend::InstallAccessibility();
    return true;
}

void ShowError(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

// Linux desktops show no program title apart from the windows' own captions, and a display
// name would be appended to every one of them.
void SetTitle(const std::string&) {}

void SetIcon(const TBitmap& icon) {
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(QtBackend::Image(icon))));
}

int RunLoop() {
    return QApplication::exec();
}

void Quit(int code) {
    QApplication::exit(code);
}

void ProcessEvents() {
    QApplication::processEvents();
}

void ProcessEventsFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void Shutdown() {
    Timers.clear();
    Idle.clear();
    delete QtApplication;
    QtApplication = nullptr;
}

TRect WorkArea() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

TTimerId StartTimer(int milliseconds, std::function<void()> fire) {
    TTimerId id = NextTimer;
    if (Idle.empty()) {
        Timers[NextTimer++] = std::make_unique<QTimer>();
    } else {
        id = Idle.back();
        Idle.pop_back();
    }
    QTimer& timer = *Timers[id];
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, std::move(fire));
    timer.start(milliseconds);
    return id;
}

void StopTimer(TTimerId id) {
    const auto it = Timers.find(id);
    if (it == Timers.end())
        return;
    it->second->stop();
    it->second->disconnect();
    Idle.push_back(id);
}

} // namespace Tk::Native
