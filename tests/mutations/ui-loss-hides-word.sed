# file: ui/Unit1.cpp
# fault: a loss does not show the whole word
/        ShowWord(Game.Answer());/d
