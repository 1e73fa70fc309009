/*
 * Turns the arguments into a TStartup, which says whether to run or gives an exit code with the
 * text to print. ReadCommandLine scans from left to right, and the first help, version or error
 * ends the scan. The platform's option table serves both that check and the help text from Usage.
 * Arguments quoted in messages pass through Shown, which relies on SequenceLength to tell letters
 * from stray bytes. Nothing is printed here: main writes Out and Err.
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
// The column must not be less than an option's length: the subtraction is unsigned and would wrap
// to a huge padding. Usage guarantees at least two spaces.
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

// The length of the well-formed UTF-8 sequence at the start of text (no overlong form, no
// surrogate, nothing past U+10FFFF); 0 where there is none.
std::size_t SequenceLength(std::string_view text) {
    // Reading past the end gives 0, which is outside the continuation ranges below, so a sequence
    // cut short is rejected without a separate length check.
    const auto byte = [&](std::size_t i) { return i < text.size() ? (unsigned char)text[i] : 0; };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xbf; // the range of the second byte
    // Leads 0x80 to 0xc1 and those above 0xf4 match no branch and leave length 0. The narrowed
    // second byte does the rest: ed a0 80 would be the surrogate U+D800, and a0 exceeds the limit
    // 9f.
    if (lead >= 0xc2 && lead <= 0xdf)
        length = 2;
    else if (lead >= 0xe0 && lead <= 0xef)
        length = 3, low = lead == 0xe0 ? 0xa0 : 0x80, high = lead == 0xed ? 0x9f : 0xbf;
    else if (lead >= 0xf0 && lead <= 0xf4)
        length = 4, low = lead == 0xf0 ? 0x90 : 0x80, high = lead == 0xf4 ? 0x8f : 0xbf;
    if (length == 0 || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xbf)
            return 0;
    return length;
}

} // namespace

std::string Shown(const std::string& argument) {
    constexpr char Digits[] = "0123456789abcdef";
    std::string shown;
    for (std::string_view rest(argument); !rest.empty();) {
        const std::size_t length = SequenceLength(rest);
        const auto lead = (unsigned char)rest[0];
        // C0 controls and DEL, and the C1 controls U+0080 to U+009F (0xc2 0x80 to 0xc2 0x9f)
        const bool control = lead < 0x20 || lead == 0x7f ||
                             (lead == 0xc2 && length == 2 && (unsigned char)rest[1] < 0xa0);
        // Doubled, so that a typed \x0a differs from an escaped newline.
        if (lead == '\\') {
            shown += "\\\\";
        } else if (length == 0 || control) {
            // A malformed byte is escaped alone and the scan resumes right after it, so a letter
            // that follows still shows. A C1 control gives two escapes: U+0085 becomes \xc2\x85.
            for (std::size_t i = 0; i < std::max<std::size_t>(length, 1); ++i) {
                const auto c = (unsigned char)rest[i];
                shown += {'\\', 'x', Digits[c >> 4], Digits[c & 15]};
            }
        } else {
            shown += rest.substr(0, length);
        }
        rest.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return shown;
}

TStartup WriteFailed(const std::string& reason) {
    return Exit(2, "", "bukvareya: write error: " + reason + "\n");
}

std::string Usage(std::span<const Tk::TPlatformOption> platform) {
    TLines own, passed;
    for (const auto& [option, help] : OwnOptions)
        own.emplace_back(option, help);
    for (const Tk::TPlatformOption& option : platform)
        passed.emplace_back("-" + std::string(option.Name) +
                                (option.Value.empty() ? "" : " " + std::string(option.Value)),
                            option.Help);
    // One width for both tables, so it is found before either is laid out. "-h, --help" has 10
    // characters, so the column is at least 12.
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
        // An empty argument and a lone dash end up here too.
        if (argument.size() < 2 || argument[0] != '-')
            return wrong("unexpected argument '" + Shown(argument) + "'");
        std::string_view name(argument);
        name.remove_prefix(name.starts_with("--") ? 2 : 1);
        // Noted before the name is cut at the '=': "--name=x" leaves "name" and true.
        const bool inlineValue = name.find('=') != std::string_view::npos;
        name = name.substr(0, name.find('='));
        const auto option =
            std::find_if(platform.begin(), platform.end(),
                         [&](const Tk::TPlatformOption& o) { return o.Name == name; });
        // An empty Value in the platform's table marks an option that takes none; giving it one
        // with '=' is reported as unknown.
        const bool takesValue = option != platform.end() && !option->Value.empty();
        if (option == platform.end() || (inlineValue && !takesValue))
            return wrong("unknown option '" + Shown(argument) + "'");
        // The increment steps over the value, so a value such as "--help" is not read as an
        // option. It happens only when the value is a separate argument.
        if (takesValue && !inlineValue && ++i == arguments.size())
            return wrong("option '" + Shown(argument) + "' needs a value");
    }
    // The default TStartup means run; main hands the same arguments to Initialize.
    return {};
}

} // namespace App
