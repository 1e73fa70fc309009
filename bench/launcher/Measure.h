// One measurement of one program: its start-up, its idle time, one wrong letter.
#pragma once

#include "Display.h"
#include "Process.h"

#include <string>
#include <vector>

namespace Bench {

struct TProgram {
    std::string Name;
    std::vector<std::string> Command;
    std::string Title; // the window to watch, by title; empty: the first one mapped
    // Run at FootprintAt ms while the program runs; prints numbers separated by spaces.
    std::vector<std::string> Probe;
};

struct TStart {
    bool Shown = false;
    double Mapped = 0; // ms from exec
    double Drawn = 0;
    double StartupDrawn = 0;
    double Cpu = 0; // ms used in the first FootprintAt ms
    TFootprint Footprint;
    std::vector<double> Probed; // what the probe printed
};

struct TIdle {
    bool Shown = false;
    double Cpu = 0;
    long long Pixels = 0;
    bool SameThreads = true; // false: a thread came or went, so Cpu misses some time
    long long WrongLetterPixels = -1;
};

constexpr double FootprintAt = 3000;

// Starts the program, waits for its window and drawing; with footprint, stays FootprintAt
// ms and samples it there. Ends the program.
TStart MeasureStart(TDisplay& display, const TProgram& program, bool footprint);
// Starts the program, leaves it FootprintAt ms, then measures idleMs of doing nothing; with
// wrongLetter, then plays letters until one is a miss and measures that press.
TIdle MeasureIdle(TDisplay& display, const TProgram& program, double idleMs, bool wrongLetter);

} // namespace Bench
