# file: toolkit/StdCtrls.cpp
# fault: static text takes a new caption only when its length changes
/^void TStaticText::SetCaption/,/^}/s/if (caption == FCaption)/if (caption.size() == FCaption.size())/
