# file: toolkit/StdCtrls.cpp
# fault: an auto-sized label shrinks below its set width
s/return FAutoSize ? std::max(set, TextWidth()) : set;/return FAutoSize ? TextWidth() : set;/
