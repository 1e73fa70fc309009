# file: core/Game.h
# fault: words cut to eight letters
s/MaxWordLength = 13;/MaxWordLength = 8;/
