# file: ui/Figure.cpp
# fault: the right arm ends five pixels too low
s/{TShape::Line, 165, 335, 180, 360}/{TShape::Line, 165, 335, 180, 365}/
