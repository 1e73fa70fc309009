# file: dist/fonts.txt
# fault: a stand-in's name misspelt in the table, so another face draws silently
/^face | Courier New | /s/FreeMono,/FreeMomo,/
