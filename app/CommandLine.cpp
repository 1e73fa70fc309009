/*
 * Turns the argument list into a TStartup that says whether to go on, what to print and which exit
 * code to give. Arguments are taken left to right, and the first that asks for help or the
 * version, or is wrong, ends the reading. Help and error messages both take their text from Usage,
 * whose tables are built from the same platform list that the parser checks names against.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace App {

namespace {

// In English throughout, plain ASCII: a Windows console shows UTF-8 bytes as other letters,
// and the man pages say the same in Russian.
constexpr std::string_view Head = "Usage: bukvareya [OPTION]...\n"
                                  "Bukvareya: guess the hidden Russian word letter by letter.\n";
constexpr std::pair<std::string_view, std::string_view> OwnOptions[] = {
    {"-h, --help", "show this help and exit"},
    {"--version", "show the version and exit"},
};

// "  OPTION  help", the help texts of all lines in one column.
using TLines = std::vector<std::pair<std::string, std::string_view>>;
// The column must be at least as wide as the longest option: the subtraction below is unsigned, so
// a smaller column would wrap to a huge count and the string would throw.
std::string Table(const TLines& lines, std::size_t column) {
    std::string table;
    for (const auto& [option, help] : lines)
        table +=
            "  " + option + std::string(column - option.size(), ' ') + std::string(help) + "\n";
    return table;
}

TStartup Exit(int code, std::string out, std::string err) {
    return {false, code, std::move(out), std::move(err)};
}

} // namespace

std::string Usage(std::span<const Tk::TPlatformOption> platform) {
    TLines own, passed;
    for (const auto& [option, help] : OwnOptions)
        own.emplace_back(option, help);
    for (const Tk::TPlatformOption& option : platform)
        passed.emplace_back("-" + std::string(option.Name) +
                                (option.Value.empty() ? "" : " " + std::string(option.Value)),
                            option.Help);
    // One column serves both tables, so it is taken over both lists before either is printed. "-h,
    // --help" has 10 characters, which gives at least 12, two of them the gap before the help
    // text.
    std::size_t column = 0;
    for (const TLines* lines : {&own, &passed})
        for (const auto& line : *lines)
            column = std::max(column, line.first.size() + 2);
    std::string usage = std::string(Head) + "\n" + Table(own, column);
    if (!passed.empty())
        usage += "\nOptions of the window system, passed on to it:\n" + Table(passed, column);
    return usage;
}

// The platform's options are written with one dash or two, their values after a space or '='.
TStartup ReadCommandLine(const std::vector<std::string>& arguments,
                         std::span<const Tk::TPlatformOption> platform) {
    const auto wrong = [&](const std::string& message) {
        return Exit(2, "", "bukvareya: " + message + "\n" + Usage(platform));
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h")
            return Exit(0, Usage(platform), "");
        if (argument == "--version")
            return Exit(0, "bukvareya " BUKVAREYA_VERSION "\n", "");
        if (argument.size() < 2 || argument[0] != '-')
            return wrong("unexpected argument '" + argument + "'");
        std::string_view name(argument);
        name.remove_prefix(name.starts_with("--") ? 2 : 1);
        const bool inlineValue = name.find('=') != std::string_view::npos;
        name = name.substr(0, name.find('='));
        const auto option =
            std::find_if(platform.begin(), platform.end(),
                         [&](const Tk::TPlatformOption& o) { return o.Name == name; });
        const bool takesValue = option != platform.end() && !option->Value.empty();
        if (option == platform.end() || (inlineValue && !takesValue))
            return wrong("unknown option '" + argument + "'");
        // The increment steps over a value in its own argument, so that value is not read as an
        // option even if it starts with a dash. It must stay last in the condition, or flags and
        // "=value" forms would swallow the next argument.
        if (takesValue && !inlineValue && ++i == arguments.size())
            return wrong("option '" + argument + "' needs a value");
    }
    return {};
}

} // namespace App
