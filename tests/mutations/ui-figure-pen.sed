# file: ui/Figure.cpp
# fault: the figure drawn with a pen two pixels wide
s/canvas.Pen.Width = 3;/canvas.Pen.Width = 2;/
