# file: core/WordTable.cpp
# fault: an odd spelling of the table put right ("скипидар")
s/U"скипедар"/U"скипидар"/
