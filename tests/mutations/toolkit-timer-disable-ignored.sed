# file: toolkit/ExtCtrls.cpp
# fault: a disabled timer goes on firing
/^void TTimer::SetEnabled/,/^}/{/Restart();/d}
