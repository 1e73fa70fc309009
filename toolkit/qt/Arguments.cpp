// The command line as the program's arguments, and the options Qt takes from it.
#include "toolkit/native/Native.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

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

} // namespace Tk::Native
