# file: ui/Unit1.cpp
# fault: a loss stops the window's timer, and no later game starts it again
/StaticText1.SetCaption(Core::ToUtf8(Game.Answer()));/a\        Timer1.SetEnabled(false);
