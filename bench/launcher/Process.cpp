/*
 * Starts commands and gets figures about them from the kernel. Footprint and Cpu look in /proc at
 * the process as it is now, while the total CPU time arrives with the exit status that Reap
 * collects. Kill and Wait both end in Reap, which keeps its result once it has succeeded, so
 * either may be called again and the destructor then has nothing left to end.
 */
#include "Process.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Bench {

namespace fs = std::filesystem;

namespace {

pid_t Spawn(const std::vector<std::string>& command, int output = -1) {
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    // The program's own output would mix with the table.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made by dup2 is not close-on-exec, so it stays open in the command as its standard
    // output.
    if (output >= 0)
        posix_spawn_file_actions_adddup2(&actions, output, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + command[0]);
    return pid;
}

std::string Proc(pid_t pid, const std::string& name) {
    return "/proc/" + std::to_string(pid) + "/" + name;
}

} // namespace

TProcess::TProcess(const std::vector<std::string>& command) : Pid(Spawn(command)) {}

TProcess::~TProcess() {
    Kill();
}

bool TProcess::Reap(int options) {
    // After a successful wait the kernel may give the pid to another process, so it is neither
    // waited for nor signalled again.
    if (Reaped)
        return true;
    int status = 0;
    rusage usage{};
    if (wait4(Pid, &status, options, &usage) != Pid)
        return false;
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + t.tv_usec / 1000.0; };
    UsedMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    Reaped = true;
    return true;
}

bool TProcess::Running() {
    return !Reap(WNOHANG);
}

TFootprint TProcess::Footprint() const {
    TFootprint result;
    std::ifstream status(Proc(Pid, "status"));
    for (std::string line; std::getline(status, line);) {
        // A line such as "VmRSS: 51200 kB" gives 50 MB; the unit is left unread.
        std::istringstream fields(line);
        std::string key;
        double value = 0;
        fields >> key >> value;
        if (key == "VmRSS:")
            result.RssMb = value / 1024.0;
        else if (key == "Threads:")
            result.Threads = int(value);
    }
    std::error_code error;
    for (auto it = fs::directory_iterator(Proc(Pid, "fd"), error); !error && it != fs::end(it);
         it.increment(error))
        ++result.Descriptors;
    return result;
}

TCpuSample TProcess::Cpu() const {
    TCpuSample result;
    std::error_code error;
    for (auto it = fs::directory_iterator(Proc(Pid, "task"), error); !error && it != fs::end(it);
         it.increment(error)) {
        std::ifstream schedstat(it->path() / "schedstat");
        double ns = 0;
        // The first field is the time on the CPU in nanoseconds. A thread that ended after the
        // listing cannot be read and is left out.
        if (schedstat >> ns) {
            result.Ms += ns / 1e6;
            result.Threads.insert(std::stoi(it->path().filename().string()));
        }
    }
    return result;
}

double TProcess::Kill() {
    if (!Reaped)
        kill(Pid, SIGKILL);
    return Wait();
}

double TProcess::Wait() {
    Reap(0);
    return UsedMs;
}

std::string Capture(const std::vector<std::string>& command) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    pid_t pid = -1;
    try {
        pid = Spawn(command, pipeEnds[1]);
    } catch (...) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        throw;
    }
    // Without this the parent would hold a writing end itself and read would never see the end of
    // the output.
    close(pipeEnds[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    close(pipeEnds[0]);
    int status = 0;
    // Waited for only after the pipe is drained, since a command blocked on a full pipe would
    // never end. Its exit status is not looked at.
    waitpid(pid, &status, 0);
    return text;
}

double StrippedKb(const std::string& path) {
    const std::string copy =
        (fs::temp_directory_path() / ("bench-stripped-" + std::to_string(getpid()))).string();
    std::error_code error;
    // A leftover copy would otherwise be measured if strip failed.
    fs::remove(copy, error);
    TProcess({"strip", "-o", copy, path}).Wait();
    const double kb = fs::exists(copy) ? double(fs::file_size(copy)) / 1024.0 : 0;
    fs::remove(copy, error);
    return kb;
}

} // namespace Bench
