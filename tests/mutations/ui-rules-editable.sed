# file: ui/Unit3.cpp
# fault: the rules text editable
s/RichEdit1.SetReadOnly(true);/RichEdit1.SetReadOnly(false);/
