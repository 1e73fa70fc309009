// The platform's own command-line options: the ones the program passes on to it.
#pragma once

#include <string_view>

namespace Tk {

struct TPlatformOption {
    std::string_view Name;  // without its dash: "platform"
    std::string_view Value; // what its value is, as help shows it ("NAME"); empty for a flag
    std::string_view Help;  // one line for the program's --help
};

} // namespace Tk
