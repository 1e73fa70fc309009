# file: core/Game.cpp
# fault: a new game keeps the mistakes of the last one
/^void TGame::StartGame/,/^}/{/    FMistakes = 0;/d}
