// A timer of the user-interface thread.
#pragma once

#include "toolkit/Object.h"

#include <memory>

namespace Tk {

struct TTimerHandle;

class TTimer : public TObject {
  public:
    TTimer();
    ~TTimer() override;

    void SetInterval(int milliseconds);
    int Interval() const { return FInterval; }
    void SetEnabled(bool enabled);
    bool Enabled() const { return FEnabled; }

    TNotifyEvent OnTimer;

  private:
    void Restart();
    std::unique_ptr<TTimerHandle> FHandle;
    int FInterval = 1000;
    bool FEnabled = true;
};

} // namespace Tk
