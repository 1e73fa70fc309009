# file: ui/Unit1.cpp
# fault: the counter's accessible name never updated after its first value
/Label12.SetAccessibleName("Время: " + seconds + " с");/d
