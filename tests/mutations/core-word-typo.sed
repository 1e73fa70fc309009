# file: core/WordTable.cpp
# fault: one word of level 1 misspelt ("леопорд")
s/U"леопард"/U"леопорд"/
