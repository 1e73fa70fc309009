# file: core/Game.cpp
# fault: the last letter not shown where it stands again inside the word
s/ || FAnswer\[j\] == last//
