#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace App {

namespace {

const char* const Usage = "Usage: bukvareya [--help] [--version] [Qt options]\n"
                          "Букварея: угадайте русское слово по буквам.\n"
                          "\n"
                          "  --help       show this help and exit\n"
                          "  --version    show the version and exit\n"
                          "\n"
                          "Qt's own options are passed on to it, for example -platform NAME,\n"
                          "-display DISPLAY, -geometry WxH+X+Y, -style NAME, -reverse.\n";

// Qt's options, written with one dash; Qt also takes them with two, and NAME=VALUE.
struct TToolkitOption {
    std::string_view Name;
    bool TakesValue;
};
constexpr std::array ToolkitOptions{
    TToolkitOption{"platform", true},        TToolkitOption{"platformpluginpath", true},
    TToolkitOption{"platformtheme", true},   TToolkitOption{"plugin", true},
    TToolkitOption{"qwindowgeometry", true}, TToolkitOption{"qwindowicon", true},
    TToolkitOption{"qwindowtitle", true},    TToolkitOption{"session", true},
    TToolkitOption{"display", true},         TToolkitOption{"name", true},
    TToolkitOption{"geometry", true},        TToolkitOption{"style", true},
    TToolkitOption{"stylesheet", true},      TToolkitOption{"reverse", false},
    TToolkitOption{"nograb", false},         TToolkitOption{"dograb", false},
    TToolkitOption{"sync", false},           TToolkitOption{"widgetcount", false},
};

TStartup Exit(int code, std::string out, std::string err) {
    return {false, code, std::move(out), std::move(err)};
}

TStartup Wrong(const std::string& message) {
    return Exit(2, "", "bukvareya: " + message + "\n" + Usage);
}

} // namespace

TStartup ReadCommandLine(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h")
            return Exit(0, Usage, "");
        if (argument == "--version")
            return Exit(0, "bukvareya " BUKVAREYA_VERSION "\n", "");
        if (argument.size() < 2 || argument[0] != '-')
            return Wrong("unexpected argument '" + argument + "'");
        std::string_view name(argument);
        name.remove_prefix(name.starts_with("--") ? 2 : 1);
        const bool inlineValue = name.find('=') != std::string_view::npos;
        name = name.substr(0, name.find('='));
        const auto option = std::find_if(ToolkitOptions.begin(), ToolkitOptions.end(),
                                         [&](const TToolkitOption& o) { return o.Name == name; });
        if (option == ToolkitOptions.end() || (inlineValue && !option->TakesValue))
            return Wrong("unknown option '" + argument + "'");
        if (option->TakesValue && !inlineValue && ++i == arguments.size())
            return Wrong("option '" + argument + "' needs a value");
    }
    return {};
}

} // namespace App
