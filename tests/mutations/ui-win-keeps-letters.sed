# file: ui/Unit1.cpp
# fault: a win leaves the letters enabled
/Label1.SetCaption("Вы выиграли");/,/}/{/SetLettersEnabled(false);/d}
