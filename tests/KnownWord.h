// A game of the main window on a known word of the table's golden copy, started as a player
// starts one (Игра > Новая игра), at the window's current level.
#pragma once

#include "tests/TestData.h"
#include "ui/Unit1.h"

#include <string>

inline void NewGameOn(TForm1& form, const std::u32string& word) {
    TestData::DrawNext(form.Game, word);
    form.N5->Click();
}
