# file: core/Game.cpp
# fault: a hit is not cleared after its press
/^TGuessOutcome TGame::FinishGuess/,/^}/{/    FHit = false;/d}
