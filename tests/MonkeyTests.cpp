// A long seeded run of random input through the real input paths, with the game's
// consistency checked after every action.
#include "tests/Pixels.h"
#include "tests/ProgramWindows.h"
#include "tests/TestData.h"
#include "toolkit/Application.h"
#include "ui/Keyboard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <string>

namespace {

using Core::TGamePhase;
using Core::TLetter;

// Sends random clicks, keys, ticks and menu choices to the program's windows and compares the main
// window with a small model of the game. The model is the set of letters that should count as
// pressed: Press adds to it and a new game empties it. Check derives from it which buttons are
// disabled and which letters are open, so it has to run after each Act. One seed determines the
// draws, so a failing run can be repeated.
class Monkey : public ProgramWindows {
  protected:
    void Act(std::mt19937& random) {
        // Sets the action by shares of 100: 45 clicks, 20 keys, 7 new games, 6 level changes, 12
        // ticks, 4 openings of a window, 3 closings and 3 resizings.
        const int kind = int(random() % 100);
        const TLetter letter = Core::RussianAlphabet[random() % Core::AlphabetSize];
        if (kind < 45) {
            Press(letter, [&] { main->ButtonOf(letter).Click(); });
        } else if (kind < 65) {
            // Bypasses Press, so the letter is not recorded; if the repeat did press it, Check
            // would find a button disabled without reason.
            if (random() % 4 == 0) // a held key's repeat on the focused letter presses nothing
                main->ButtonOf(letter).PressKey(random() % 2 ? Tk::TKey::Enter : Tk::TKey::Space,
                                                true);
            else
                Press(letter, [&] { main->StaticText1.TypeText(Core::ToUtf8(letter)); });
        } else if (kind < 72) {
            main->N5->Click();
            Guessed.clear();
        } else if (kind < 78) {
            Tk::TMenuItem* levels[] = {main->N8, main->N9, main->N10};
            levels[random() % 3]->Click();
        } else if (kind < 90) {
            main->Timer1.OnTimer(&main->Timer1);
        } else if (kind < 94) {
            (random() % 2 ? main->N11 : main->N12)->Click();
        } else if (kind < 97) {
            about->Close();
            rules->Close();
        } else {
            rules->SetOuterSize(300 + int(random() % 300), 200 + int(random() % 300));
        }
    }

    // A letter's press, guessed from the player's side: it counts only during a game and
    // only for a letter not yet pressed.
    template <class F> void Press(TLetter letter, F press) {
        // Decided before the press, which may itself end the game: the letter that wins or loses
        // must still be recorded, as Check needs it afterwards.
        const bool counts = main->Game.Phase() == TGamePhase::Playing && !Guessed.count(letter);
        press();
        if (counts)
            Guessed.insert(letter);
    }

    void Check() {
        const Core::TGame& game = main->Game;
        const TGamePhase phase = game.Phase();
        const bool ended = phase == TGamePhase::Won || phase == TGamePhase::Lost;
        for (int stage = 1; stage <= 8; ++stage) {
            const auto [x, y] = TestData::Probes().at(std::size_t(stage - 1));
            // With 3 mistakes, the points of stages 1 to 3 must be black and those of 4 to 8 must
            // not.
            ASSERT_EQ(IsBlack(main->Canvas().Pixel(x, y)), stage <= game.Mistakes())
                << "stage " << stage << " with " << int(game.Mistakes()) << " mistakes";
        }
        for (const Ui::TKeyboardKey& key : Ui::Keyboard) {
            const bool disabled = !main->Button(key.Number).Enabled();
            const bool expected =
                phase == TGamePhase::Playing ? Guessed.count(key.Letter) > 0 : true;
            ASSERT_EQ(disabled, expected) << Core::ToUtf8(key.Letter);
        }
        ASSERT_EQ(main->Label1.Visible(), ended);
        if (phase == TGamePhase::Idle)
            return;
        const Core::TWord& answer = game.Answer();
        const Core::TWord& shown = game.Shown();
        ASSERT_EQ(shown.size(), answer.size());
        for (std::size_t i = 0; i < answer.size(); ++i) {
            // The first and last letters are open wherever they occur. In "квартира", к and both а
            // show at once, and both р only after р is pressed.
            const bool open = Guessed.count(answer[i]) || answer[i] == answer.front() ||
                              answer[i] == answer.back();
            if (open) {
                ASSERT_EQ(shown[i], answer[i]) << i;
            } else {
                ASSERT_EQ(shown[i], U'*') << i;
            }
        }
        // After a loss the game's own shown word keeps its stars; the caption alone gives the
        // answer.
        const std::string caption = Core::ToUtf8(phase == TGamePhase::Lost ? answer : shown);
        ASSERT_EQ(main->StaticText1.Caption(), caption);
    }

    std::set<TLetter> Guessed;
};

TEST_F(Monkey, HundredThousandRandomActionsKeepTheGameConsistent) {
    const char* given = std::getenv("MONKEY_SEED");
    const unsigned seed =
        given ? unsigned(std::strtoul(given, nullptr, 10)) : std::random_device{}();
    const int actions =
        std::getenv("MONKEY_ACTIONS") ? std::atoi(std::getenv("MONKEY_ACTIONS")) : 100000;
    std::mt19937 random(seed);
    for (int i = 0; i < actions; ++i) {
        Act(random);
        Check();
        // A failed ASSERT inside Check only leaves Check, so the loop has to be stopped here.
        ASSERT_FALSE(HasFatalFailure()) << "seed " << seed << " (MONKEY_SEED), action " << i;
        if (i % 500 == 0)
            Tk::Application().ProcessMessages();
    }
    // The random actions may have left these two windows open.
    about->Close();
    rules->Close();
}

} // namespace
