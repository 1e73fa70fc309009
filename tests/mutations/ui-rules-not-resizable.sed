# file: ui/Unit3.cpp
# fault: Rules made not resizable
s/SetBorderStyle(Tk::TBorderStyle::Sizeable);/SetBorderStyle(Tk::TBorderStyle::Single);/
