# file: toolkit/Fonts.cpp
# fault: a stand-in's name misspelt in the table, so another face draws silently
/{"Courier New", /s/"FreeMono"/"FreeMomo"/
