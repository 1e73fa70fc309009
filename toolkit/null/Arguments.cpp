// The command line as the program's arguments, and the platform's options (none).
#include "toolkit/null/Null.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace Tk::Native {

std::vector<std::string> Arguments(int argc, char** argv) {
    return {argv + std::min(argc, 1), argv + argc};
}

// No platform to pass options on to.
std::span<const TPlatformOption> PlatformOptions() {
    return {};
}

} // namespace Tk::Native
