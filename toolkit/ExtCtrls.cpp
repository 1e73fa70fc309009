/*
 * Starts, stops and restarts a platform timer as its settings change, and makes the paint box's
 * native peer.
 */
#include "toolkit/ExtCtrls.h"
#include "toolkit/native/Native.h"

namespace Tk {

TTimer::TTimer() {
    Restart();
}

TTimer::~TTimer() {
    if (FId)
        Native::StopTimer(FId);
}

void TTimer::SetInterval(int milliseconds) {
    FInterval = milliseconds;
    Restart();
}

void TTimer::SetEnabled(bool enabled) {
    FEnabled = enabled;
    Restart();
}

void TTimer::Restart() {
    if (FId)
        Native::StopTimer(FId);
    // Zero makes Running() false when the timer is disabled or its interval is not positive.
    FId = 0;
    if (FEnabled && FInterval > 0)
        FId = Native::StartTimer(FInterval, [this] {
            // Checked at each tick, because the constructor starts the timer before a handler can
            // be set.
            if (OnTimer)
                OnTimer(this);
        });
}

TPaintBox::TPaintBox(TForm& owner) : TControl(owner) {}

std::unique_ptr<Native::TControlPeer> TPaintBox::MakePeer(Native::TFormPeer& form,
                                                          const Native::TControlState& state) {
    return Native::MakePaintBoxPeer(form, state);
}

} // namespace Tk
