// The program's command line: its own options, and the platform's, which pass through.
#pragma once

#include "toolkit/CommandLine.h"

#include <span>
#include <string>
#include <vector>

namespace App {

// What to do after reading the command line: start the game, or tell something and exit.
struct TStartup {
    bool Run = true;
    int ExitCode = 0;
    std::string Out; // for stdout
    std::string Err; // for stderr
};

// Reads the arguments after the program's name; the platform's options are taken, with
// their values, and left for the platform.
TStartup ReadCommandLine(const std::vector<std::string>& arguments,
                         std::span<const Tk::TPlatformOption> platform);

// The --help text: the program's own options, then the platform's.
std::string Usage(std::span<const Tk::TPlatformOption> platform);

} // namespace App
