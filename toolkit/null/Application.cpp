// The program on no window system: a screen of a fixed size, a loop with no user to wait for,
// and timers on the steady clock, fired by ProcessEvents.
#include "toolkit/null/Null.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <thread>

namespace Tk::NullBackend {

namespace {

using TClock = std::chrono::steady_clock;

struct TTimer {
    TClock::duration Interval;
    TClock::time_point Due;
    std::function<void()> Fire;
};

std::map<Native::TTimerId, TTimer> Timers;
Native::TTimerId NextTimer = 1;
int QuitCode = 0;

// Each timer due by now fires once; one that fell behind waits its interval from now. A timer
// may start or stop timers, itself among them, from its own tick.
void FireDue() {
    const TClock::time_point now = TClock::now();
    std::vector<Native::TTimerId> due;
    for (const auto& [id, timer] : Timers)
        if (timer.Due <= now)
            due.push_back(id);
    for (const Native::TTimerId id : due) {
        const auto it = Timers.find(id);
        if (it == Timers.end())
            continue; // stopped by a tick before it
        TTimer& timer = it->second;
        timer.Due += timer.Interval;
        if (timer.Due <= now)
            timer.Due = now + timer.Interval;
        const std::function<void()> fire = timer.Fire; // it may stop itself
        fire();
    }
}

TClock::time_point NextDue(TClock::time_point until) {
    for (const auto& [id, timer] : Timers)
        until = std::min(until, timer.Due);
    return until;
}

} // namespace

} // namespace Tk::NullBackend

namespace Tk::Native {

using namespace NullBackend;

void Tell(const std::string& text, bool error) {
    std::fputs(text.c_str(), error ? stderr : stdout);
}

// Nothing to connect to: it always starts.
bool Initialize(int&, char**, std::string&) {
    return true;
}

void ShowError(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

void SetTitle(const std::string&) {}
void SetIcon(const TBitmap&) {}

// No user gives events here: what is due now runs, and the loop ends, with the code given to
// Quit if a handler ended it. A driver feeding events calls ProcessEvents itself.
int RunLoop() {
    FireDue();
    const int code = QuitCode;
    QuitCode = 0;
    return code;
}

void Quit(int code) {
    QuitCode = code;
}

void ProcessEvents() {
    FireDue();
}

// The timers' ticks over that much real time, as they come due.
void ProcessEventsFor(int milliseconds) {
    const auto end = TClock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        FireDue();
        const auto next = NextDue(end);
        if (TClock::now() >= end)
            return;
        std::this_thread::sleep_until(next);
    }
}

void Shutdown() {
    Timers.clear();
}

// A screen of 1280 by 800 pixels with a panel of 32 along its bottom.
TRect WorkArea() {
    return {0, 0, 1280, 768};
}

TTimerId StartTimer(int milliseconds, std::function<void()> fire) {
    const auto interval = std::chrono::milliseconds(std::max(milliseconds, 1));
    const TTimerId id = NextTimer++;
    Timers[id] = {interval, TClock::now() + interval, std::move(fire)};
    return id;
}

void StopTimer(TTimerId id) {
    Timers.erase(id);
}

} // namespace Tk::Native
