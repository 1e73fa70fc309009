// The command line as the program's arguments (the page passes none), and the platform's
// options (none).
#include "toolkit/web/Web.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace Tk::Native {

// The page passes no arguments and takes no options of its own.
std::vector<std::string> Arguments(int argc, char** argv) {
    return {argv + std::min(argc, 1), argv + argc};
}

std::span<const TPlatformOption> PlatformOptions() {
    return {};
}

} // namespace Tk::Native
