// The display lost at any moment, from the first instruction on: one line and the platform's
// failure code, never a crash, Xlib's text or Qt's own.
#pragma once

namespace Tk::QtBackend {

// Before Qt starts: the guards that hold from then on, and Qt's start-up messages read for
// the cause of a failure, told in one line. The arguments are the program's, for -display.
void GuardDisplay(int argc, char** argv);
// Once Qt has started: its messages as usual, but for a lost display.
void WatchDisplay();
// Whether a connection to an X server has been closed from the server's end.
bool DisplayLost();
// Ends the program, telling that the display was lost.
[[noreturn]] void EndForLostDisplay();

} // namespace Tk::QtBackend
