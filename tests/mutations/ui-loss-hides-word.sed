# file: ui/Unit1.cpp
# fault: a loss does not show the whole word
/StaticText1.SetCaption(Core::ToUtf8(Game.Answer()));/d
