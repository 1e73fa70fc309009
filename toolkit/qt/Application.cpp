// The Qt side of the program: before Qt starts, the options it takes from the command line
// and a display that cannot be opened (or is lost) told in one line, not by an abort; then the
// application object, its event loop and its timers.
#include "Application.h"
#include "Accessibility.h"
#include "Qt.h"
#include "native/Native.h"
#include "toolkit/Application.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

namespace Tk::QtBackend {

namespace {

std::string ProgramName; // the prefix of the lines told
std::string Cause;       // the first warning, or the one naming the display

// Qt ends the program with a fatal message when its platform cannot start; the warning
// before it names the cause.
void StartupMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const std::string prefix = "could not connect to display";
    if (type != QtFatalMsg) {
        if (Cause.empty() || message.contains(QString::fromStdString(prefix)))
            Cause = message.toStdString();
        return;
    }
    std::string reason = Cause.empty() ? message.toStdString() : Cause;
    if (const auto at = reason.find(prefix); at != std::string::npos) {
        std::string display = reason.substr(at + prefix.size());
        display.erase(0, display.find_first_not_of(' '));
        reason = "cannot open display \"" + display + "\"";
    }
    std::fprintf(stderr, "%s: %s\n", ProgramName.c_str(), reason.c_str());
    std::_Exit(1);
}

QtMessageHandler QtOwnMessages = nullptr;

// Once the program runs, Qt ends it with exit(1) when the connection to the display breaks,
// from inside the event loop, after a warning that names the X server or the compositor. It
// ends here instead: one line, and nothing of the half torn down windows run after.
void RunningMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.contains(QStringLiteral("connection broke"))) {
        std::fprintf(stderr, "%s: the connection to the display was lost\n", ProgramName.c_str());
        std::_Exit(1);
    }
    QtOwnMessages(type, context, message);
}

} // namespace

// Qt's messages as usual from now on, but for a lost display.
void WatchDisplay() {
    qInstallMessageHandler(nullptr);
    QtOwnMessages = qInstallMessageHandler(RunningMessages); // Qt's default handler
}

// Where no session bus is running, the accessibility bridge would make the D-Bus library
// start one, which outlives the program: tell the library there is none instead.
void NoBusAutolaunch() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0)
        return; // the user's bus of a desktop session
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

bool PlatformUsable(int& argc, char** argv, std::string&) {
    NoBusAutolaunch();
    ProgramName = Tk::TApplication::Identity().Name;
    if (ProgramName.empty() && argc > 0 && argv[0]) {
        ProgramName = argv[0];
        ProgramName.erase(0, ProgramName.rfind('/') + 1);
    }
    qInstallMessageHandler(StartupMessages);
    return true;
}

} // namespace Tk::QtBackend

namespace Tk::Native {

std::vector<std::string> Arguments(int argc, char** argv) {
    return {argv + std::min(argc, 1), argv + argc};
}

// The options of Qt's own that do something for this program. Left out, and so refused:
// -geometry and -qwindowgeometry (the forms place themselves, centred and kept on the
// screen), -qwindowtitle and -qwindowicon (every form sets its own), -session (the program
// keeps no session).
std::span<const TPlatformOption> PlatformOptions() {
    static constexpr TPlatformOption Options[] = {
        {"platform", "NAME", "the window system's plugin: xcb, wayland, offscreen"},
        {"platformpluginpath", "DIR", "where to look for the window system's plugins"},
        {"platformtheme", "NAME", "the desktop theme's plugin"},
        {"plugin", "NAME", "an input plugin to load, such as evdevkeyboard"},
        {"display", "DISPLAY", "the X display to show the windows on"},
        {"name", "NAME", "the program's name the desktop matches its windows by"},
        {"style", "NAME", "the controls' style, such as Fusion or Windows"},
        {"stylesheet", "FILE", "a Qt style sheet for the controls"},
        {"reverse", "", "lay menus and texts out from right to left"},
        {"nograb", "", "never grab the mouse or the keyboard"},
        {"dograb", "", "grab the mouse and the keyboard even under a debugger"},
        {"sync", "", "talk to the X server synchronously, for debugging"},
        {"widgetcount", "", "tell how many widgets were left at exit, for debugging"},
    };
    return Options;
}

void Tell(const std::string& text, bool error) {
    std::fputs(text.c_str(), error ? stderr : stdout);
}

} // namespace Tk::Native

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
