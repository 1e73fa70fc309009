# file: ui/Unit1.cpp
# fault: a pressed letter stays enabled
/^void TForm1::ButtonClick/,/^}/{/button.SetEnabled(false);/d}
