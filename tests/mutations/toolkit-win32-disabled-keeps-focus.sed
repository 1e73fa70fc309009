# file: toolkit/win32/Control.cpp
# backend: windows
# fault: a control disabled while focused keeps the focus, and the keyboard goes dead
s/    if (!enabled \&\& GetFocus() == FHwnd)$/    if (false)/
