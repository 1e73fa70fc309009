// A timer of the user-interface thread, and a named picture area.
#pragma once

#include "toolkit/Control.h"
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

// An area of the form's canvas that screen readers see as a picture, named by what it shows.
// It paints nothing of its own and takes no input.
class TPaintBox : public TControl {
  public:
    explicit TPaintBox(TForm& owner);

  private:
    std::unique_ptr<Native::TControlPeer> MakePeer(Native::TFormPeer& form,
                                                   const Native::TControlState& state) override;
};

} // namespace Tk
