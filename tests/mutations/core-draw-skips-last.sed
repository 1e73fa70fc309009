# file: core/Game.cpp
# fault: the last word of a level is never drawn
s/uniform_int_distribution<int>(1, TWordTable::WordsPerLevel)/uniform_int_distribution<int>(1, TWordTable::WordsPerLevel - 1)/
