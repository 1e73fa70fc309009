// The command line: the program's own options end it with a message, the platform's pass
// through to it, anything else is an error with the usage. Read against a small platform of
// two options, and against none, as on Windows.
#include "app/CommandLine.h"
#include "toolkit/Application.h"

#include <gtest/gtest.h>

namespace {

constexpr Tk::TPlatformOption Platform[] = {
    {"platform", "NAME", "the plugin"},
    {"reverse", "", "right to left"},
};

struct TCase {
    std::vector<std::string> Arguments;
    bool Run;
    int ExitCode;
    std::string OutStart; // the start of stdout
    std::string ErrStart; // the start of stderr, the usage following an error
};

const TCase Cases[] = {
    {{}, true, 0, "", ""},
    {{"--version"}, false, 0, "bukvareya " BUKVAREYA_VERSION "\n", ""},
    {{"--help"}, false, 0, "Usage: bukvareya", ""},
    {{"-platform", "offscreen", "--version"}, false, 0, "bukvareya ", ""},
    {{"-platform", "offscreen", "--platform=xcb", "-reverse", "--reverse"}, true, 0, "", ""},
    {{"-platform", "--version"}, true, 0, "", ""}, // the value of -platform, not an option
    {{"--bogus"}, false, 2, "", "bukvareya: unknown option '--bogus'\nUsage: bukvareya"},
    {{"-display", ":1"}, false, 2, "", "bukvareya: unknown option '-display'\nUsage:"},
    {{"-reverse=1"}, false, 2, "", "bukvareya: unknown option '-reverse=1'\nUsage:"},
    {{"-platform"}, false, 2, "", "bukvareya: option '-platform' needs a value\nUsage:"},
    {{"word"}, false, 2, "", "bukvareya: unexpected argument 'word'\nUsage:"},
    {{"слово"}, false, 2, "", "bukvareya: unexpected argument 'слово'\nUsage:"},
    {{"-"}, false, 2, "", "bukvareya: unexpected argument '-'\nUsage:"},
};

TEST(CommandLine, OptionsAndErrors) {
    for (const TCase& c : Cases) {
        std::string shown;
        for (const std::string& a : c.Arguments)
            shown += a + " ";
        SCOPED_TRACE(shown);
        const App::TStartup startup = App::ReadCommandLine(c.Arguments, Platform);
        EXPECT_EQ(startup.Run, c.Run);
        EXPECT_EQ(startup.ExitCode, c.ExitCode);
        EXPECT_EQ(startup.Out.substr(0, c.OutStart.size()), c.OutStart);
        EXPECT_EQ(startup.Err.substr(0, c.ErrStart.size()), c.ErrStart);
        EXPECT_TRUE(startup.Out.empty() || startup.Err.empty()) << "one stream only";
        if (c.ExitCode == 2) { // a single line of error before the usage
            EXPECT_EQ(startup.Err.find("Usage"), startup.Err.find('\n') + 1);
        }
    }
}

// An argument is shown back with its control characters, and any byte that is no part of a
// well-formed UTF-8 letter, as \xHH, so that no terminal takes it for a command; letters of any
// script stay as given.
TEST(CommandLine, ArgumentsShownEscaped) {
    const std::pair<std::string, std::string> Cases[] = {
        {"word", "word"},
        {"слово ёж 😀", "слово ёж 😀"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"}, // C0 controls
        {"a\tb\nc\rd\x7f", "a\\x09b\\x0ac\\x0dd\\x7f"},
        {"\xc2\x9b"
         "2J \xc2\x85",
         "\\xc2\\x9b2J \\xc2\\x85"},                             // C1: CSI, NEL
        {"\xc2\xa0", "\xc2\xa0"},                                // U+00A0, past C1
        {"\x9b\xff", "\\x9b\\xff"},                              // no UTF-8 at all
        {"\xc0\xaf \xed\xa0\x80", "\\xc0\\xaf \\xed\\xa0\\x80"}, // overlong, surrogate
        {"\xe2\x82", "\\xe2\\x82"},                              // cut short
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},            // past U+10FFFF
        {"back\\slash", "back\\\\slash"},                        // so that the rest is unambiguous
    };
    for (const auto& [argument, shown] : Cases)
        EXPECT_EQ(App::Shown(argument), shown);
    const auto first = [](const App::TStartup& startup) {
        return startup.Err.substr(0, startup.Err.find('\n'));
    };
    EXPECT_EQ(first(App::ReadCommandLine({"\x1b[2J"}, Platform)),
              "bukvareya: unexpected argument '\\x1b[2J'");
    EXPECT_EQ(first(App::ReadCommandLine({"--\x1b[2J"}, Platform)),
              "bukvareya: unknown option '--\\x1b[2J'");
}

// Without options of the platform's own, every one of them is refused, and help lists none.
TEST(CommandLine, PlatformWithoutOptions) {
    const App::TStartup platform = App::ReadCommandLine({"-platform", "x"}, {});
    EXPECT_EQ(platform.ExitCode, 2);
    EXPECT_EQ(platform.Err.substr(0, platform.Err.find('\n')),
              "bukvareya: unknown option '-platform'");
    const std::string help = App::Usage({});
    EXPECT_EQ(help.find("window system"), std::string::npos);
    EXPECT_EQ(help.find("\n  -", help.find("--version")), std::string::npos) << help;
}

// Help lists each option once, in plain ASCII, every help text starting in one column; and
// every option it lists is one the command line takes.
TEST(CommandLine, HelpListsWhatIsTaken) {
    const auto options = Tk::TApplication::PlatformOptions();
    const std::string help = App::Usage(options);
    for (const unsigned char c : help)
        EXPECT_LT(c, 0x80) << help;
    std::size_t column = std::string::npos;
    for (std::size_t at = help.find("\n  "); at != std::string::npos;
         at = help.find("\n  ", at + 1)) {
        const std::size_t end = help.find('\n', at + 1);
        const std::string line = help.substr(at + 1, end - at - 1);
        const std::size_t text = line.find_first_not_of(' ', line.find("  ", 2));
        if (column == std::string::npos)
            column = text;
        EXPECT_EQ(text, column) << line;
    }
    for (const Tk::TPlatformOption& option : options) {
        SCOPED_TRACE(std::string(option.Name));
        EXPECT_NE(help.find("  -" + std::string(option.Name) + " "), std::string::npos);
        std::vector<std::string> arguments{"-" + std::string(option.Name)};
        if (!option.Value.empty())
            arguments.push_back("x");
        EXPECT_TRUE(App::ReadCommandLine(arguments, options).Run);
    }
}

} // namespace
