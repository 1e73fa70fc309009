# file: core/Game.h
# fault: the counter goes on after a win
s/return FMistakes < MistakeLimit \&\& FShown != FAnswer;/return FMistakes < MistakeLimit;/
