# file: ui/Unit1.cpp
# fault: the first level item wired to the second level's handler
s/{&TForm1::N8, "Новичок", Ui::icNovice, false, &TForm1::N8Click}/{\&TForm1::N8, "Новичок", Ui::icNovice, false, \&TForm1::N9Click}/
