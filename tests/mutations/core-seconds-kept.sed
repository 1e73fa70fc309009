# file: core/Game.cpp
# fault: a new game keeps the seconds of the last one
/^void TGame::StartGame/,/^}/{/    FSeconds = 0;/d}
