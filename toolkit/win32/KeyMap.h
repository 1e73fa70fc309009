// Key messages as the platform-free half sees them, and back. Private to toolkit/win32.
#pragma once

#include "toolkit/win32/Win32.h"

namespace Tk::Win32Backend {

// The key press a WM_KEYDOWN, WM_SYSKEYDOWN or WM_CHAR message stands for; false for other
// messages, and for characters that are not typed text (controls, Space, Enter).
bool KeyPressOf(const MSG& message, Native::TKeyPress& press);
// The virtual key of a named key; 0 for none.
UINT VirtualKey(TKey key);

} // namespace Tk::Win32Backend
