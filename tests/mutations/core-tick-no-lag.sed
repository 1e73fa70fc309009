# file: core/Game.cpp
# fault: the counter shows the new value, not the one before the tick
s/^    return shown;/    return FSeconds;/
