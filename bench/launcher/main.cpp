// The benchmark launcher: starts our game and the reference programs on the X display in
// $DISPLAY (an Xvfb without a window manager), interleaved round by round, and prints the
// figures as a markdown table.
//
// bench_launcher [--game PATH --reference PATH --empty PATH] [--rounds N] [--idle SECONDS]
//                [--wine-game EXE --wine-peer EXE --wine-bare EXE --wine-probe EXE
//                 | --wine-note TEXT]
#include "Measure.h"
#include "Table.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <thread>

using namespace Bench;

namespace {

// Keys are stored without their leading dashes. The fallback of Get stands in only for an absent
// key: a flag given with an empty value yields the empty string, which the checks below treat as
// not given.
struct TOptions {
    std::map<std::string, std::string> Values;

    std::string Get(const std::string& key, const std::string& fallback = "") const {
        auto it = Values.find(key);
        return it == Values.end() ? fallback : it->second;
    }
};

// Reads the arguments as flag and value pairs, so "--rounds 5" becomes Values["rounds"] = "5", and
// a repeated flag keeps its last value. The errors thrown here are reported by main, which then
// returns 1.
TOptions Parse(int argc, char** argv) {
    TOptions options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key.rfind("--", 0) != 0)
            throw std::runtime_error("unexpected argument " + key);
        options.Values[key.substr(2)] = argv[i + 1];
    }
    // Both tables index three programs, so a game path without its two companions must stop here:
    // "--game a --reference b" alone throws "--game needs --empty". The check runs one way only,
    // and a companion without its game is accepted.
    for (const auto& [given, needs] :
         std::vector<std::pair<std::string, std::string>>{{"game", "reference"},
                                                          {"game", "empty"},
                                                          {"wine-game", "wine-peer"},
                                                          {"wine-game", "wine-bare"},
                                                          {"wine-game", "wine-probe"}})
        if (!options.Get(given).empty() && options.Get(needs).empty())
            throw std::runtime_error("--" + given + " needs --" + needs);
    return options;
}

// Every figure of one program, one value per round.
struct TSeriesSet {
    // Entry i of each series belongs to round i. Ratio divides two programs' series round by
    // round, so the series must stay equally long.
    TSeries Mapped, Drawn, StartupDrawn, Cpu, Rss, Threads, Descriptors;
    TSeries WorkingSet, GdiObjects, UserObjects; // from the probe, under Wine

    // Pushes exactly one entry to each series, an empty one when the window was not shown.
    // Skipping a failed start instead would pair later rounds with the wrong partner.
    void Add(const TStart& start) {
        const auto value = [&start](double v) {
            return start.Shown ? std::optional(v) : std::nullopt;
        };
        Mapped.push_back(value(start.Mapped));
        Drawn.push_back(value(start.Drawn));
        StartupDrawn.push_back(value(start.StartupDrawn));
        Cpu.push_back(value(start.Cpu));
        Rss.push_back(value(start.Footprint.RssMb));
        Threads.push_back(value(start.Footprint.Threads));
        Descriptors.push_back(value(start.Footprint.Descriptors));
        // The probe may deliver fewer figures than expected, so an index past the end gives an
        // empty entry rather than an invalid read.
        const auto probed = [&start](std::size_t i) {
            return start.Shown && i < start.Probed.size() ? std::optional(start.Probed[i])
                                                          : std::nullopt;
        };
        // The helper prints the working set in KB and the table shows MB, so 20480 becomes 20.
        WorkingSet.push_back(probed(0) ? std::optional(*probed(0) / 1024) : std::nullopt);
        GdiObjects.push_back(probed(1));
        UserObjects.push_back(probed(2));
    }
};

// Runs every program once per round, the order turned by one each round.
std::vector<TSeriesSet> Rounds(TDisplay& display, const std::vector<TProgram>& programs, int rounds,
                               bool footprint) {
    // Indexed like programs, so results keep the programs' order whatever order they run in.
    std::vector<TSeriesSet> series(programs.size());
    for (const TProgram& program : programs) // warm the caches, unmeasured
        MeasureStart(display, program, false);
    for (int round = 0; round < rounds; ++round) {
        // Progress goes to stderr, which leaves stdout to the finished report.
        std::fprintf(stderr, "round %d/%d\n", round + 1, rounds);
        for (std::size_t i = 0; i < programs.size(); ++i) {
            // With three programs, round 0 runs 0, 1, 2, round 1 runs 1, 2, 0 and round 2 runs 2,
            // 0, 1. No program always follows the same start-of-round conditions, so drift on the
            // machine is spread over all of them.
            const std::size_t which = (i + std::size_t(round)) % programs.size();
            series[which].Add(MeasureStart(display, programs[which], footprint));
        }
    }
    return series;
}

// Formats one of two figures from the same idle measurement: the CPU time when cpu is true,
// otherwise the repainted pixels. A dash marks a window that was not shown, which keeps it apart
// from a measured zero.
std::string IdleCell(const TIdle& idle, bool cpu) {
    if (!idle.Shown)
        return "—";
    if (!cpu)
        return Number(double(idle.Pixels), "");
    return Number(idle.Cpu, "ms", 1) + (idle.SameThreads ? "" : " (threads changed)");
}

// Needs at least three programs, in column order: the game first, the plain program second, the
// empty window third. The ratio column divides the first by the second, and the third is there for
// comparison only.
std::string LinuxTable(TDisplay& display, const std::vector<TProgram>& programs, int rounds,
                       double idleMs) {
    const auto s = Rounds(display, programs, rounds, true);
    std::vector<TIdle> idle;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        std::fprintf(stderr, "idle: %s\n", programs[i].Name.c_str());
        // Only the first program, the game, is measured with the last argument true, and
        // WrongLetterPixels is accordingly read from idle[0] alone further down.
        idle.push_back(MeasureIdle(display, programs[i], idleMs, i == 0));
    }
    TTable table(
        {"", programs[0].Name, programs[1].Name, programs[2].Name, "ratio to the plain program"});
    // The member pointer picks one series out of each program's set, so a row is added by naming
    // its field. If the game took 120 ms and the plain program 100 ms in a round, that round
    // contributes 1.2 to the ratio.
    const auto row = [&](const char* name, TSeries TSeriesSet::*field, const char* unit,
                         int decimals) {
        table.Row({name, Cell(s[0].*field, unit, decimals), Cell(s[1].*field, unit, decimals),
                   Cell(s[2].*field, unit, decimals), Ratio(s[0].*field, s[1].*field)});
    };
    row("exec → window mapped", &TSeriesSet::Mapped, "ms", 0);
    row("exec → first drawing", &TSeriesSet::Drawn, "ms", 0);
    row("exec → start-up drawing done", &TSeriesSet::StartupDrawn, "ms", 0);
    row("CPU in the first 3 s", &TSeriesSet::Cpu, "ms", 0);
    row("RSS at 3 s", &TSeriesSet::Rss, "MB", 1);
    row("threads at 3 s", &TSeriesSet::Threads, "", 0);
    row("descriptors at 3 s", &TSeriesSet::Descriptors, "", 0);
    // Converts the milliseconds back for the label, so the default of 20000 is shown as 20.
    const std::string over = " over " + Number(idleMs / 1000, "s");
    table.Row({"idle CPU" + over, IdleCell(idle[0], true), IdleCell(idle[1], true),
               IdleCell(idle[2], true)});
    table.Row({"pixels repainted while idle" + over, IdleCell(idle[0], false),
               IdleCell(idle[1], false), IdleCell(idle[2], false)});
    // A negative count means there is no figure and prints as a dash, while zero is a real result
    // and prints as a number.
    const long long wrong = idle[0].WrongLetterPixels;
    table.Row(
        {"pixels repainted by one wrong letter", wrong < 0 ? "—" : Number(double(wrong), "")});
    std::vector<std::string> sizes{"stripped binary"};
    for (const TProgram& program : programs)
        sizes.push_back(Number(StrippedKb(program.Command.back()), "KB"));
    table.Row(sizes);
    return table.Markdown();
}

// Uses the same column order as LinuxTable, but has no idle measurement and takes memory and
// object counts from the probe.
std::string WineTable(TDisplay& display, const std::vector<TProgram>& programs, int rounds) {
    const auto s = Rounds(display, programs, rounds, true);
    TTable table({"under Wine", programs[0].Name, programs[1].Name, programs[2].Name,
                  "ratio to the hand-written program"});
    const auto row = [&](const char* name, TSeries TSeriesSet::*field, const char* unit,
                         int decimals) {
        table.Row({name, Cell(s[0].*field, unit, decimals), Cell(s[1].*field, unit, decimals),
                   Cell(s[2].*field, unit, decimals), Ratio(s[0].*field, s[1].*field)});
    };
    row("exec → window mapped", &TSeriesSet::Mapped, "ms", 0);
    row("exec → first drawing", &TSeriesSet::Drawn, "ms", 0);
    row("exec → start-up drawing done", &TSeriesSet::StartupDrawn, "ms", 0);
    row("CPU in the first 3 s", &TSeriesSet::Cpu, "ms", 0);
    row("working set at 3 s", &TSeriesSet::WorkingSet, "MB", 1);
    row("GDI objects at 3 s", &TSeriesSet::GdiObjects, "", 0);
    row("USER objects at 3 s", &TSeriesSet::UserObjects, "", 0);
    row("threads at 3 s", &TSeriesSet::Threads, "", 0);
    std::vector<std::string> sizes{".exe size"};
    // The command is "wine" followed by the executable, so back() is the file to size. It is
    // measured as it stands, and a missing file throws, which ends the run through the handler in
    // main.
    for (const TProgram& program : programs)
        sizes.push_back(
            Number(double(std::filesystem::file_size(program.Command.back())) / 1024.0, "KB"));
    table.Row(sizes);
    return table.Markdown();
}

} // namespace

// Both tables are collected in a string and printed at the very end, so an exception along the way
// leaves stdout empty. A non-numeric --rounds or --idle also throws and ends in the same handler.
int main(int argc, char** argv) {
    try {
        const TOptions options = Parse(argc, argv);
        const int rounds = std::stoi(options.Get("rounds", "15"));
        const double idleMs = std::stod(options.Get("idle", "20")) * 1000;
        TDisplay display;
        // The hand-written program's caption contains this text between other characters, so it is
        // only part of that title.
        const std::string title = "БУКВАРЕЯ";
        std::string output;
        if (!options.Get("game").empty()) {
            const std::vector<TProgram> qt{
                {"our game", {options.Get("game")}, "", {}},
                {"plain Qt program", {options.Get("reference")}, "", {}},
                {"empty Qt window", {options.Get("empty")}, "", {}},
            };
            output += "\n" + LinuxTable(display, qt, rounds, idleMs);
        }
        if (!options.Get("wine-game").empty()) {
            // The objects a program holds, read by a helper under Wine by the .exe's name.
            const auto probe = [&options](const std::string& exe) {
                // The helper compares bare executable names, so the directory is dropped:
                // "build/peer.exe" is looked up as "peer.exe".
                const std::string name = std::filesystem::path(exe).filename().string();
                return std::vector<std::string>{"wine", options.Get("wine-probe"), name};
            };
            const std::string game = options.Get("wine-game"), peer = options.Get("wine-peer"),
                              bare = options.Get("wine-bare");
            const std::vector<TProgram> wine{
                {"bukvareya.exe", {"wine", game}, title, probe(game)},
                {"hand-written Win32 program", {"wine", peer}, title, probe(peer)},
                {"bare Win32 window", {"wine", bare}, "bare", probe(bare)},
            };
            output += "\n" + WineTable(display, wine, rounds);
        } else if (!options.Get("wine-note").empty()) {
            output += "\nUnder Wine: not measured (" + options.Get("wine-note") + ").\n";
        }
        std::printf("Rounds: %d, interleaved; %u cores; Xvfb without a window manager. "
                    "Each cell: median (range); ratio: median of the per-round ratios.\n%s",
                    rounds, std::thread::hardware_concurrency(), output.c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_launcher: %s\n", error.what());
        return 1;
    }
}
