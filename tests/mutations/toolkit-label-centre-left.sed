# file: toolkit/StdCtrls.cpp
# fault: centred label text drawn from the left edge
s/origin.X = (width - m.Advance) \/ 2;/origin.X = 0;/
