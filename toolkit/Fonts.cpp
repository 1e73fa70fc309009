// The stand-ins for the faces the windows name, as the program gives them.
#include "toolkit/Application.h"
#include "toolkit/native/Native.h"

namespace Tk {

namespace {
std::vector<TFontStandIn>& StandIns() {
    static std::vector<TFontStandIn> standIns;
    return standIns;
}
} // namespace

void TApplication::SetFontStandIns(std::vector<TFontStandIn> standIns) {
    StandIns() = std::move(standIns);
}

namespace Native {

std::vector<std::string> FontFamilies(const std::string& name) {
    std::vector<std::string> families{name};
    for (const TFontStandIn& standIn : StandIns())
        if (standIn.Name == name)
            families.insert(families.end(), standIn.Families.begin(), standIn.Families.end());
    return families;
}

} // namespace Native

} // namespace Tk
