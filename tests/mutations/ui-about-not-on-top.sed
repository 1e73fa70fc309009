# file: ui/Unit2.cpp
# fault: About not kept above other windows
/SetFormStyle(Tk::TFormStyle::StayOnTop);/d
