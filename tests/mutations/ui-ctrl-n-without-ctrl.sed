# file: ui/Unit1.cpp
# fault: Ctrl+N registered without its Ctrl
s/N5->AddShortCut({Tk::TKey::None, U'n', true});/N5->AddShortCut({Tk::TKey::None, U'n', false});/
