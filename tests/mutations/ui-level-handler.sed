# file: ui/Unit1.cpp
# fault: the third level item sets level 2
/^void TForm1::N10Click/,/^}/s/SetLevel(3)/SetLevel(2)/
