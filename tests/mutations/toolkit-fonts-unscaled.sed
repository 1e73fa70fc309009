# file: toolkit/Control.cpp
# backend: windows
# fault: the controls' fonts sent at their 96 dpi size, whatever the screen's density
s/FPeer->SetFont(FOwner.Scale()(FFont));/FPeer->SetFont(FFont);/
