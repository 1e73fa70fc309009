# file: toolkit/Forms.cpp
# fault: the stay-on-top style asked for before the first show never reaches the window
/    state.StayOnTop = FFormStyle == TFormStyle::StayOnTop;/d
