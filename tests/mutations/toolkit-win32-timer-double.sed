# file: toolkit/win32/Application.cpp
# backend: windows
# fault: Windows timers set at twice their interval
s/SetTimer(nullptr, 0, UINT(milliseconds), Fire)/SetTimer(nullptr, 0, UINT(milliseconds) * 2, Fire)/
