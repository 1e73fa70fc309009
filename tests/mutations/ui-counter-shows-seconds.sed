# file: ui/Unit1.cpp
# fault: the counter shows the seconds without the lag of one tick
s/std::to_string(Game.Tick())/std::to_string((Game.Tick(), Game.Seconds()))/
