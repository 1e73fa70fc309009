# file: ui/Unit1.cpp
# fault: the counter named by the game clock's second, one ahead of the number shown
s/SetAccessibleName("Время: " + seconds + " с");/SetAccessibleName("Время: " + std::to_string(Game.Seconds()) + " с");/
