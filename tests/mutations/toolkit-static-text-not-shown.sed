# file: toolkit/StdCtrls.cpp
# fault: static text keeps a new caption but never shows it on the screen
/^void TStaticText::SetCaption/,/^}/{/if (Peer())/d;/Peer()->SetText(caption);/d}
