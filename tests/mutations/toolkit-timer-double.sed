# file: toolkit/ExtCtrls.cpp
# fault: timers fire at twice their interval
s/Native::StartTimer(FInterval,/Native::StartTimer(2 * FInterval,/
