// The one table of stand-ins for the Windows fonts the windows name.
#include "native/Native.h"

#include <array>
#include <string_view>

namespace Tk::Native {

namespace {

struct TStandIn {
    std::string_view Name;
    std::array<std::string_view, 2> Families;
};

// Each stand-in has every Russian letter; where the named font is installed, it wins.
constexpr std::array<TStandIn, 6> StandIns{{
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    {"Courier New", {"FreeMono", "Liberation Mono"}},
    {"Courier", {"FreeMono", "Liberation Mono"}},
    {"@MS Mincho", {"Liberation Serif", "DejaVu Serif"}},
    {"Mistral", {"Steve", "Z003"}},
    // Kaushan Script has no Cyrillic: Z003 takes over for Russian letters.
    {"Brush Script MT", {"Kaushan Script", "Z003"}},
}};

} // namespace

std::vector<std::string> FontFamilies(const std::string& name) {
    std::vector<std::string> families{name};
    for (const TStandIn& standIn : StandIns)
        if (standIn.Name == name)
            for (std::string_view family : standIn.Families)
                families.emplace_back(family);
    return families;
}

} // namespace Tk::Native
