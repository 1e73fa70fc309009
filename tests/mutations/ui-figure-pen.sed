# file: ui/Figure.cpp
# fault: the figure drawn with a one-pixel pen
s/canvas.Pen.Width = 3;/canvas.Pen.Width = 1;/
