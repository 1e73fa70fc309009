// The measured program as a process: started, looked at through /proc, and ended.
#pragma once

#include <set>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Bench {

struct TFootprint {
    double RssMb = 0;
    int Threads = 0;
    int Descriptors = 0;
};

// On-CPU time of the live threads, and which threads they were.
struct TCpuSample {
    double Ms = 0;
    std::set<int> Threads;
};

class TProcess {
  public:
    explicit TProcess(const std::vector<std::string>& command); // throws if it cannot start
    ~TProcess();                                                // ends it if still running
    TProcess(const TProcess&) = delete;
    TProcess& operator=(const TProcess&) = delete;

    pid_t Id() const { return Pid; }
    bool Running();
    TFootprint Footprint() const;
    TCpuSample Cpu() const;
    // Kills the process if it still runs, and returns the CPU time it used in all, in ms.
    double Kill();
    // Waits for the process to end by itself; returns its CPU time in ms.
    double Wait();

  private:
    pid_t Pid = -1;
    bool Reaped = false;
    double UsedMs = 0;
    bool Reap(int options);
};

// Runs the command to its end and returns what it printed on its standard output.
std::string Capture(const std::vector<std::string>& command);

// The size of the file once stripped of symbols, in KB; 0 if it cannot be stripped.
double StrippedKb(const std::string& path);

} // namespace Bench
