# file: ui/Unit1.cpp
# fault: a new game keeps the result line shown
/^void TForm1::N5Click/,/^}/{/Label1.SetVisible(false);/d}
