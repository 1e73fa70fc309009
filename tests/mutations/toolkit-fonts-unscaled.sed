# file: toolkit/Control.cpp
# backend: windows
# fault: the controls' fonts sent at their 96 dpi size, whatever the screen's density
s/FOwner.Scale()(FFont)/FFont/
