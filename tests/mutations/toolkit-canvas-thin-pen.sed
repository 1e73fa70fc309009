# file: toolkit/Canvas.cpp
# fault: lines drawn half as wide as the pen
/^void DrawLine/,/^}/s/const double half = width \/ 2.0;/const double half = width \/ 4.0;/
