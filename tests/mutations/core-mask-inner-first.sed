# file: core/Game.cpp
# fault: the first letter not shown where it stands again inside the word
s/ || FAnswer\[j\] == first//
