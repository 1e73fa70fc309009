// The command line: the program's own options end it with a message, the window system's
// pass through to it, anything else is an error with the usage.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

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
    {{"-platform", "offscreen", "-display", ":1", "--platform=xcb", "-reverse"}, true, 0, "", ""},
    {{"-style", "--version"}, true, 0, "", ""}, // the value of -style, not an option
    {{"--bogus"}, false, 2, "", "bukvareya: unknown option '--bogus'\nUsage: bukvareya"},
    {{"-reverse=1"}, false, 2, "", "bukvareya: unknown option '-reverse=1'\nUsage:"},
    {{"-platform"}, false, 2, "", "bukvareya: option '-platform' needs a value\nUsage:"},
    {{"word"}, false, 2, "", "bukvareya: unexpected argument 'word'\nUsage:"},
    {{"-"}, false, 2, "", "bukvareya: unexpected argument '-'\nUsage:"},
};

TEST(CommandLine, OptionsAndErrors) {
    for (const TCase& c : Cases) {
        std::string shown;
        for (const std::string& a : c.Arguments)
            shown += a + " ";
        SCOPED_TRACE(shown);
        const App::TStartup startup = App::ReadCommandLine(c.Arguments);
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

} // namespace
