// The facts the tests share, read from tests/data/ (built into the test programs), never from
// the program's own source: a test that took its expectation from the code could not catch
// the code's fault.
#pragma once

#include "core/Game.h"

#include <string>
#include <vector>

namespace TestData {

// The word table's golden copy: Words()[level - 1][position - 1].
const std::vector<std::vector<std::u32string>>& Words();
// A word's position at a level in the golden copy; 0 when it is not there.
int PositionOf(int level, const std::u32string& word);

struct TPoint {
    int X, Y;
};
// One point on each stage's strokes of the figure, in stage order, in client coordinates.
const std::vector<TPoint>& Probes();

// The on-screen keyboard's letters, row by row.
const std::vector<std::u32string>& LetterRows();

struct TKeyPlace {
    char32_t Letter; // on the Russian layout
    char32_t Latin;  // typed at the same place on the US layout
};
// Every letter's key, row by row as on the keyboard.
const std::vector<TKeyPlace>& Layout();

struct TStandIns {
    std::string Name;                  // as a window names it
    std::vector<std::string> Families; // the faces that stand in for it, first choice first
    std::string Text;                  // what to draw with it
};
// The stand-ins for the fonts the windows name.
const std::vector<TStandIns>& Fonts();

// A game on a known word: the next game the given game starts, at its current level, draws
// this word (its place in the golden copy) instead of a random one.
void DrawNext(Core::TGame& game, const std::u32string& word);

} // namespace TestData
