// Where the X server goes away decides what Qt does: before the connection is made, it warns
// that it cannot connect and ends with a fatal message; while its X plugin is being made, it
// warns of whatever the first empty reply spoiled, or fails without a word, or dereferences
// the empty reply and crashes (the screens' colour profile, read from the root window); inside
// Xlib's own first requests, Xlib prints its text and exits; once running, Qt warns that the
// connection broke and exits; a write to the closed socket raises SIGPIPE. Every one of these
// ends here, with the same line and code, once the X connection is seen closed from its end.
#include "toolkit/qt/Display.h"
#include "toolkit/Application.h"
#include "toolkit/native/Native.h"

#include <QString>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace Tk::QtBackend {

namespace {

using Native::TNotice;

std::string LostLine;       // made before it is needed: it is told from a signal handler too
std::string DisplayName;    // the -display option's, else empty for $DISPLAY
std::string Cause;          // the first warning, or the one naming the display
bool XcbFailed = false;     // Qt said that its X plugin could not start
struct sigaction Faults[2]; // the actions before ours, for SIGSEGV and SIGBUS

// An X server listens on a socket named .../.X11-unix/X<n> (on Linux also in the abstract
// namespace), or on TCP port 6000 + n; an ssh-forwarded display is such a port too.
bool IsXServer(const sockaddr_storage& address, socklen_t size) {
    if (address.ss_family == AF_UNIX) {
        const auto& local = reinterpret_cast<const sockaddr_un&>(address);
        const std::size_t length = size - offsetof(sockaddr_un, sun_path);
        const std::string_view path(local.sun_path, std::min(length, sizeof local.sun_path));
        return path.find("/.X11-unix/X") != std::string_view::npos;
    }
    int port = 0;
    if (address.ss_family == AF_INET)
        port = ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    else if (address.ss_family == AF_INET6)
        port = ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return port >= 6000 && port < 6100;
}

// Whether the descriptor is a socket connected to an X server.
bool ToXServer(int fd) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    return getpeername(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
           IsXServer(address, size);
}

// Xlib's handler type, with its display left opaque: only the pointer passes.
using TIOErrorHandler = int (*)(void* display);
int OnXlibIOError(void*) {
    EndForLostDisplay();
}

// A fault where the display is lost is Qt's X plugin reading a reply that never came; any
// other is a fault of its own, raised again as it would have been without this handler.
void OnFault(int signal, siginfo_t*, void*) {
    if (DisplayLost())
        EndForLostDisplay();
    sigaction(signal, &Faults[signal == SIGBUS], nullptr);
}

// Whether the display can be opened now, by Xlib (which Qt's X plugin has loaded).
bool DisplayAnswers() {
    using TOpen = void* (*)(const char*);
    using TClose = int (*)(void*);
    const auto open = reinterpret_cast<TOpen>(dlsym(RTLD_DEFAULT, "XOpenDisplay"));
    const auto close = reinterpret_cast<TClose>(dlsym(RTLD_DEFAULT, "XCloseDisplay"));
    if (!open || !close)
        return true; // cannot tell: Qt's own words stand
    void* display = open(DisplayName.empty() ? nullptr : DisplayName.c_str());
    if (display)
        close(display);
    return display != nullptr;
}

void Tell(const std::string& line) {
    std::fputs(line.c_str(), stderr);
}

} // namespace

bool DisplayLost() {
    // The descriptor found last is looked at first; the others only when it is no longer an
    // X connection. Descriptors above 1023 are not looked at: Qt opens its display among the
    // first.
    static int last = -1; // an int, not to be torn for a signal handler
    for (int i = -1; i < 1024; ++i) {
        const int fd = i < 0 ? last : i;
        if (fd < 0 || (i >= 0 && fd == last) || !ToXServer(fd))
            continue;
        last = fd;
        pollfd state{fd, POLLIN | POLLRDHUP, 0};
        if (poll(&state, 1, 0) == 1 && (state.revents & (POLLHUP | POLLERR | POLLRDHUP)))
            return true;
        if (i < 0)
            return false; // the one connection there is, alive
    }
    return false;
}

void EndForLostDisplay() {
    const ssize_t written = write(STDERR_FILENO, LostLine.data(), LostLine.size());
    static_cast<void>(written);
    _exit(Native::PlatformFailureCode);
}

namespace {

// Qt ends the program with a fatal message when its platform cannot start; the warning
// before it names the cause.
void StartupMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const bool warning = type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
    if (message.contains(QStringLiteral("connection broke")) || (warning && DisplayLost()))
        EndForLostDisplay();
    const std::string prefix = "could not connect to display";
    if (type != QtFatalMsg) {
        XcbFailed = XcbFailed || message.contains(QStringLiteral("platform plugin \"xcb\""));
        if (Cause.empty() || message.contains(QString::fromStdString(prefix)))
            Cause = message.toStdString();
        return;
    }
    const std::string reason = Cause.empty() ? message.toStdString() : Cause;
    if (const auto at = reason.find(prefix); at != std::string::npos) {
        std::string display = reason.substr(at + prefix.size());
        display.erase(0, display.find_first_not_of(' '));
        Tell(Native::Events::NoticeLine(TNotice::NoDisplay, display));
    } else if (XcbFailed && !DisplayAnswers()) {
        EndForLostDisplay(); // reached, since Qt did not say it could not connect, and gone
    } else {
        Tell(TApplication::Identity().Line(reason + "\n"));
    }
    std::_Exit(Native::PlatformFailureCode);
}

QtMessageHandler QtOwnMessages = nullptr;

// Once the program runs, Qt ends it with exit(1) when the connection to the display breaks,
// from inside the event loop, after a warning that names the X server or the compositor. It
// ends here instead: one line, and nothing of the half torn down windows run after. A warning
// that comes of the display being gone is not told either.
void RunningMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool warning = type == QtWarningMsg || type == QtCriticalMsg;
    if (warning && (message.contains(QStringLiteral("connection broke")) || DisplayLost()))
        EndForLostDisplay();
    QtOwnMessages(type, context, message);
}

} // namespace

void GuardDisplay(int argc, char** argv) {
    LostLine = Native::Events::NoticeLine(TNotice::DisplayLost);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if ((argument == "-display" || argument == "--display") && i + 1 < argc)
            DisplayName = argv[i + 1];
        else if (argument.starts_with("-display=") || argument.starts_with("--display="))
            DisplayName = argument.substr(argument.find('=') + 1);
    }
    // A write to the closed X socket fails then, and the connection is seen broken.
    std::signal(SIGPIPE, SIG_IGN);
    struct sigaction fault {};
    fault.sa_sigaction = OnFault;
    fault.sa_flags = SA_SIGINFO;
    sigemptyset(&fault.sa_mask);
    sigaction(SIGSEGV, &fault, &Faults[0]);
    sigaction(SIGBUS, &fault, &Faults[1]);
    // Xlib's handler for a broken connection, until Qt's X plugin puts its own: Xlib's
    // default one prints its own text and exits. Xlib is loaded with Qt, if at all.
    using TSetHandler = TIOErrorHandler (*)(TIOErrorHandler);
    if (const auto set = reinterpret_cast<TSetHandler>(dlsym(RTLD_DEFAULT, "XSetIOErrorHandler")))
        set(OnXlibIOError);
    qInstallMessageHandler(StartupMessages);
}

// Qt's messages as usual from now on, but for a lost display.
void WatchDisplay() {
    qInstallMessageHandler(nullptr);
    QtOwnMessages = qInstallMessageHandler(RunningMessages); // Qt's default handler
}

} // namespace Tk::QtBackend
