/*
 * Drives OnTimer from a QTimer: each timeout calls it if set, and Restart applies the current
 * FEnabled and FInterval.
 */
#include "Native.h"
#include "toolkit/ExtCtrls.h"

namespace Tk {

TTimer::TTimer() : FHandle(std::make_unique<TTimerHandle>()) {
    QObject::connect(&FHandle->Timer, &QTimer::timeout, [this] {
        if (OnTimer)
            OnTimer(this);
    });
    Restart();
}

TTimer::~TTimer() = default;

void TTimer::Restart() {
    FHandle->Timer.stop();
    // An interval of zero or less leaves the timer stopped.
    if (FEnabled && FInterval > 0)
        FHandle->Timer.start(FInterval);
}

} // namespace Tk
