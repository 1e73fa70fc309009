# file: ui/Unit1.cpp
# fault: a loss stops the window's timer, and no later game starts it again
/        ShowWord(Game.Answer());/a\        Timer1.SetEnabled(false);
