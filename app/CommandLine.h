// The program's command line: its own options, and the window system's, which pass through.
#pragma once

#include <string>
#include <vector>

namespace App {

// What to do after reading the command line: start the game, or print and exit.
struct TStartup {
    bool Run = true;
    int ExitCode = 0;
    std::string Out; // for stdout
    std::string Err; // for stderr
};

// Reads the arguments after the program's name.
TStartup ReadCommandLine(const std::vector<std::string>& arguments);

} // namespace App
