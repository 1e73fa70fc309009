# file: ui/Keyboard.cpp
# fault: the keys of "е" and "ё" swapped
s/{U'е', 22, 0, 5}, {U'ё', 21, 0, 6}/{U'ё', 22, 0, 5}, {U'е', 21, 0, 6}/
