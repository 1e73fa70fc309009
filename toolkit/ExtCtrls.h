// A timer of the user-interface thread.
#pragma once

#include "toolkit/Object.h"

#include <cstdint>

namespace Tk {

class TTimer : public TObject {
  public:
    TTimer();
    ~TTimer() override;

    void SetInterval(int milliseconds);
    int Interval() const { return FInterval; }
    void SetEnabled(bool enabled);
    bool Enabled() const { return FEnabled; }
    // Whether the platform's timer is running now.
    bool Running() const { return FId != 0; }

    TNotifyEvent OnTimer;

  private:
    void Restart();
    std::intptr_t FId = 0;
    int FInterval = 1000;
    bool FEnabled = true;
};

} // namespace Tk
