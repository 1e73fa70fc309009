// The Qt side of the program: the standard streams there from the start, Qt started with its
// display and the session bus watched (Display, Bus), then the application object (every key
// press sent to its form first), its event loop and its timers.
#include "toolkit/qt/Application.h"
#include "toolkit/Application.h"
#include "toolkit/native/Native.h"
#include "toolkit/qt/Accessibility.h"
#include "toolkit/qt/Bus.h"
#include "toolkit/qt/Display.h"
#include "toolkit/qt/Form.h"
#include "toolkit/qt/Qt.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace Tk::QtBackend {

namespace {

// Descriptors 0, 1 and 2 that the program was started without are opened on /dev/null, before
// any library's initialisation runs: else the first file or socket opened takes one, and what
// is written to the stream goes into it (the X connection, taking 2, had warnings in its
// protocol stream and froze).
void OpenStandardStreams(int, char**, char**) {
    for (int fd = 0; fd <= 2; ++fd)
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF)
            open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY); // takes the lowest free: fd
}

// Run by the loader before the initialisers of every library the program is linked with.
using TPreinit = void (*)(int, char**, char**);
__attribute__((section(".preinit_array"), used)) const TPreinit OpenStandardStreamsFirst =
    OpenStandardStreams;

} // namespace

// Keys reach the form before the widget they are sent to, once per press.
bool TQtApplication::notify(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::KeyPress && receiver->isWidgetType()) {
        auto* window = dynamic_cast<TQtForm*>(static_cast<QWidget*>(receiver)->window());
        if (window &&
            Native::Events::KeyPressed(window->Form(), PressOf(*static_cast<QKeyEvent*>(event))))
            return true;
    }
    return QApplication::notify(receiver, event);
}

} // namespace Tk::QtBackend

namespace Tk::Native {

void Tell(const std::string& text, bool error) {
    std::fputs(text.c_str(), error ? stderr : stdout);
}

} // namespace Tk::Native

namespace Tk::Native {

namespace {
// Made by Initialize and deleted by Shutdown alone, never by a static's destructor: exit()
// called from inside the event loop would run it down under the loop.
QtBackend::TQtApplication* QtApplication = nullptr;
// Stopped timers are kept for reuse: a timer may be stopped from its own timeout.
std::map<TTimerId, std::unique_ptr<QTimer>> Timers;
std::vector<TTimerId> Idle;
TTimerId NextTimer = 1;
} // namespace

bool Initialize(int& argc, char** argv, std::string&) {
    if (QtApplication)
        return true;
    QtBackend::GuardDisplay(argc, argv);
    QtBackend::AskBus();
    // The menu bar is our own widget: no desktop-wide menu bar, and no bus opened to find one.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QtApplication = new QtBackend::TQtApplication(argc, argv);
    // The window class: the instance is the program's file name, the class Qt's application
    // name; the desktop file is the program's name.
    const TIdentity& identity = TApplication::Identity();
    if (!identity.ClassName.empty())
        QApplication::setApplicationName(QtBackend::Text(identity.ClassName));
    if (!identity.Name.empty())
        QGuiApplication::setDesktopFileName(QtBackend::Text(identity.Name));
    QtBackend::WatchDisplay();
    // Left as it is (the program ends next): Qt's linuxfb does not free its input handlers.
    if (!QGuiApplication::primaryScreen()) { // linuxfb without a framebuffer, say
        Events::NoScreen();
        return false;
    }
    QtBackend::HearBus();
    QApplication::setQuitOnLastWindowClosed(false); // only the main form ends the program
    QtBackend::InstallAccessibility();
    return true;
}

void ShowError(const std::string& message) {
    std::fputs(TApplication::Identity().Line(message + "\n").c_str(), stderr);
}

// Linux desktops show no program title apart from the windows' own captions, and a display
// name would be appended to every one of them.
void SetTitle(const std::string&) {}

void SetIcon(const TBitmap& icon) {
    QApplication::setWindowIcon(QtBackend::Icon(icon));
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
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {}; // none for now: Qt places the windows again on the next
    const QRect area = screen->availableGeometry();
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
