# file: core/Game.cpp
# fault: the seventh miss already loses
s/outcome.lost = FMistakes == MistakeLimit;/outcome.lost = FMistakes + 1 >= MistakeLimit;/
