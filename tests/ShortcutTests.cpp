// The main window's menu shortcuts, as its menu finds them for a key press.
#include "tests/KnownWord.h"
#include "toolkit/Menus.h"
#include "ui/TypedKeys.h"
#include "ui/Unit1.h"

#include <gtest/gtest.h>

namespace {

// A key with its character and its place (the US layout's letter there), Ctrl held or not.
Tk::TKeyEvent Key(char32_t latin, bool ctrl) {
    Tk::TKeyEvent key;
    key.Char = latin;
    key.Code = latin;
    key.Ctrl = ctrl;
    return key;
}

TEST(Shortcuts, CtrlNAndCtrlQChooseTheirItemsOnlyWithCtrl) {
    TForm1 form;
    form.FormCreate(&form);
    Tk::TMenuItem& items = form.Menu()->Items();
    EXPECT_EQ(items.FindShortCut(Key(U'n', true)), form.N5);
    EXPECT_EQ(items.FindShortCut(Key(U'q', true)), form.N4);
    // Without Ctrl the same keys are letters (т and й), typed into the game.
    EXPECT_EQ(items.FindShortCut(Key(U'n', false)), nullptr);
    EXPECT_EQ(items.FindShortCut(Key(U'q', false)), nullptr);
    EXPECT_EQ(items.FindShortCut(Key(U'x', true)), nullptr);
}

// In a game in progress, keys as a player presses them: only with Ctrl do N and Q start a game
// or end the program, on a Latin or a Russian layout; with Alt a key is neither a shortcut nor
// a guess (it belongs to the menu bar); Ctrl with Alt, as Windows tells AltGr, types its letter.
TEST(Shortcuts, OnlyCtrlChoosesThemAndAltNeitherChoosesNorGuesses) {
    TForm1 form;
    form.FormCreate(&form);
    NewGameOn(form, U"рубашка");
    struct TCase {
        const char* What;
        char32_t Char, Code;
        bool Ctrl, Alt;
        Tk::TMenuItem* Chosen;
        bool Guesses;
    };
    const TCase cases[] = {
        {"Ctrl+N", U'n', U'n', true, false, form.N5, false},
        {"Ctrl+Q", U'q', U'q', true, false, form.N4, false},
        {"Ctrl with the key of N on a Russian layout", U'т', U'n', true, false, form.N5, false},
        {"Ctrl with the key of Q on a Russian layout", U'й', U'q', true, false, form.N4, false},
        {"Alt+N", U'n', U'n', false, true, nullptr, false},
        {"Alt+Q", U'q', U'q', false, true, nullptr, false},
        {"Alt with the key of N on a Russian layout", U'т', U'n', false, true, nullptr, false},
        {"Alt with the key of Q on a Russian layout", U'й', U'q', false, true, nullptr, false},
        {"Alt with a letter of the word", U'у', U'e', false, true, nullptr, false},
        {"AltGr typing a letter", U'ы', U's', true, true, nullptr, true},
        {"AltGr at the place of Q", U'й', U'q', true, true, nullptr, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Tk::TKeyEvent key;
        key.Char = c.Char;
        key.Code = c.Code;
        Tk::SetModifiers(key, c.Ctrl, c.Alt);
        EXPECT_EQ(form.Menu()->Items().FindShortCut(key), c.Chosen);
        const bool guessed = form.FormKeyPress(&form, key);
        EXPECT_EQ(guessed, c.Guesses);
        if (!guessed) {
            EXPECT_TRUE(form.ButtonOf(Ui::LetterOfKey(c.Char)).Enabled()) << "a letter pressed";
        }
    }
    EXPECT_EQ(form.StaticText1.Caption(), "р**а**а"); // none but ы and й typed: both misses
    EXPECT_EQ(form.Game.Mistakes(), 2);
}

} // namespace
