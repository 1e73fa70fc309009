// Before Qt starts: a display that cannot be opened is told in one line, not by an abort.
#include "Keys.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace Tk::QtBackend {

namespace {

std::string ProgramName = "bukvareya";
std::string LastWarning;

// Qt ends the program with a fatal message when its platform cannot start; the warning
// before it names the cause.
void StartupMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        LastWarning = message.toStdString();
        return;
    }
    std::string reason = LastWarning.empty() ? message.toStdString() : LastWarning;
    const std::string prefix = "could not connect to display";
    if (const auto at = reason.find(prefix); at != std::string::npos) {
        std::string display = reason.substr(at + prefix.size());
        display.erase(0, display.find_first_not_of(' '));
        reason = "cannot open display \"" + display + "\"";
    }
    std::fprintf(stderr, "%s: %s\n", ProgramName.c_str(), reason.c_str());
    std::_Exit(1);
}

} // namespace

bool PlatformUsable(int& argc, char** argv, std::string&) {
    if (argc > 0 && argv[0]) {
        ProgramName = argv[0];
        ProgramName.erase(0, ProgramName.rfind('/') + 1);
    }
    qInstallMessageHandler(StartupMessages);
    return true;
}

} // namespace Tk::QtBackend
