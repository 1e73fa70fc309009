// The command line as the program's arguments, and the platform's options (none).
#include "toolkit/win32/Win32.h"

#include <span>
#include <string>
#include <vector>

// The C runtime's own split of the command line (msvcrt.dll), which its headers leave out.
struct TStartupInfo {
    int NewMode;
};
extern "C" int __cdecl __wgetmainargs(int* count, wchar_t*** arguments, wchar_t*** environment,
                                      int expandWildcards, TStartupInfo* startup);

namespace Tk::Native {

using namespace Win32Backend;

// The command line in UTF-16, as the C runtime splits it for a wide main(): the narrow one
// has lost every letter outside the ANSI code page. The runtime's split, not SHELL32's: that
// library and the many it loads would be loaded before main() only for this, which under
// Wine held the window back (README, Benchmark).
std::vector<std::string> Arguments(int, char**) {
    int count = 0;
    wchar_t** wide = nullptr;
    wchar_t** environment = nullptr;
    TStartupInfo startup{};
    std::vector<std::string> arguments;
    if (__wgetmainargs(&count, &wide, &environment, 0, &startup) < 0 || !wide)
        return arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(Utf8(wide[i]));
    return arguments;
}

// Windows' own options are none: every argument is the program's.
std::span<const TPlatformOption> PlatformOptions() {
    return {};
}

} // namespace Tk::Native
