// The program's command line: its own options, and the platform's, which pass through.
#pragma once

#include "toolkit/PlatformOptions.h"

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

// The end of the program when what it was to tell could not all be written (a full disk, a
// closed pipe): code 2 and a line on the error stream saying why.
TStartup WriteFailed(const std::string& reason);

// An argument as the program shows it back: every control character, and every byte that is
// not part of a UTF-8 letter, as \xHH (a backslash as \\), so that no terminal takes one
// for a command of its own.
std::string Shown(const std::string& argument);

// The --help text: the program's own options, then the platform's.
std::string Usage(std::span<const Tk::TPlatformOption> platform);

} // namespace App
