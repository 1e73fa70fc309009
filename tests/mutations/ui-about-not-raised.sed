# file: ui/Unit1.cpp
# fault: About, once shown, not brought to the front again
s/    if (Form2)$/    if (Form2 \&\& !Form2->Visible())/
