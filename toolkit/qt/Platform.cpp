// Before Qt starts: a display that cannot be opened is told in one line, not by an abort.
#include "Application.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace Tk::QtBackend {

namespace {

std::string ProgramName = "bukvareya";
std::string Cause; // the first warning, or the one naming the display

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

} // namespace

// Where no session bus is running, the accessibility bridge would make the D-Bus library
// start one, which outlives the game: tell the library there is none instead.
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
    if (argc > 0 && argv[0]) {
        ProgramName = argv[0];
        ProgramName.erase(0, ProgramName.rfind('/') + 1);
    }
    qInstallMessageHandler(StartupMessages);
    return true;
}

} // namespace Tk::QtBackend
