# file: ui/Unit1.cpp
# fault: a new game does not clear the figure
/^void TForm1::N5Click/,/^}/{/    ClearFigure();/d}
