# file: core/WordTable.cpp
# fault: a word the table writes with е put to ё ("самолёт")
s/U"самолет"/U"самолёт"/
