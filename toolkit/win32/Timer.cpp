// Timers on Win32: thread timers of the user-interface thread, found again by their id.
#include "Native.h"
#include "toolkit/ExtCtrls.h"

#include <map>

namespace Tk {

namespace {

// Being local to the function, the map is built on first use, even by a timer constructed during
// static initialisation.
std::map<UINT_PTR, TTimer*>& Timers() {
    static std::map<UINT_PTR, TTimer*> timers;
    return timers;
}

// A tick already queued when its timer was killed can still arrive; its id is then no longer in
// the map and nothing is called.
void CALLBACK Fire(HWND, UINT, UINT_PTR id, DWORD) {
    if (const auto it = Timers().find(id); it != Timers().end() && it->second->OnTimer)
        it->second->OnTimer(it->second);
}

} // namespace

TTimer::TTimer() : FHandle(std::make_unique<TTimerHandle>()) {
    Restart();
}

TTimer::~TTimer() {
    if (FHandle->Id) {
        KillTimer(nullptr, FHandle->Id);
        Timers().erase(FHandle->Id);
    }
}

// Without a window SetTimer picks a new id, so the old one must go first.
void TTimer::Restart() {
    if (FHandle->Id) {
        KillTimer(nullptr, FHandle->Id);
        Timers().erase(FHandle->Id);
        FHandle->Id = 0;
    }
    if (FEnabled && FInterval > 0) {
        FHandle->Id = SetTimer(nullptr, 0, UINT(FInterval), Fire);
        Timers()[FHandle->Id] = this;
    }
}

} // namespace Tk
