// The session bus, which Qt's screen-reader bridge connects to as the first window shows.
#pragma once

namespace Tk::QtBackend {

// Before Qt starts: where no bus runs, the D-Bus library is told not to start one (it would
// outlive the program); where one does, it is asked whether it answers.
void AskBus();
// Once Qt has started: a bus that has not answered within two seconds of being asked is left
// out, and the program says so; the bridge would wait for it without end.
void HearBus();

} // namespace Tk::QtBackend
