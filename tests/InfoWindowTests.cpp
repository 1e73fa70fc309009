// The About and Rules windows, opened from the main window's help menu.
#include "tests/KnownWord.h"
#include "tests/ProgramWindows.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The main, about and rules windows used below come from the base fixture; this class just gives
// the tests their suite name.
class InfoWindows : public ProgramWindows {};

TEST_F(InfoWindows, AboutWindowIsAFixedSkyBlueWindowOnTop) {
    EXPECT_EQ(about->Caption(), "         .::О программе БУКВАРЕЯ::.");
    EXPECT_EQ(about->ClientWidth(), 331);
    EXPECT_EQ(about->ClientHeight(), 144);
    EXPECT_EQ(about->Color(), Tk::clSkyBlue);
    EXPECT_FALSE(about->Visible());
    // Holds the label by reference, so the checks read the window's own label.
    struct Line {
        const Tk::TLabel& label;
        int left, top;
        const char* font;
        int height;
    };
    for (const Line& l :
         {Line{about->Label3, 59, 8, "Mistral", 24}, Line{about->Label2, 35, 36, "Mistral", 24},
          Line{about->Label5, 99, 64, "Mistral", 24},
          Line{about->Label1, 129, 93, "Brush Script MT", 37}}) {
        EXPECT_EQ(l.label.Left(), l.left);
        EXPECT_EQ(l.label.Top(), l.top);
        EXPECT_EQ(l.label.Font().Name, l.font);
        EXPECT_EQ(l.label.Font().Height, l.height);
        EXPECT_FALSE(l.label.Caption().empty());
    }
    EXPECT_EQ(about->Label3.Width(), 172);
    EXPECT_EQ(about->Label3.Alignment(), Tk::TAlignment::Center);
    // On top as its native window holds it, once there is one; the main window is not.
    main->N11->Click();
    EXPECT_TRUE(about->StaysOnTop());
    EXPECT_FALSE(main->StaysOnTop());
    about->Close();
}

// The heading's ink stands as far from the left end of its box as from the right.
TEST_F(InfoWindows, AboutHeadingIsCentredInItsBox) {
    main->N11->Click();
    // Lets the messages waiting after the click, painting among them, be handled before the
    // picture is taken.
    Tk::Application().ProcessMessages();
    const Tk::TBitmap shown = about->Snapshot();
    // right is the last column inside the box: with left 59 and width 172 it is 230.
    const int left = about->Label3.Left(), right = left + about->Label3.Width() - 1;
    // Both start outside the box on the wrong side, so the first inked pixel sets both. Without
    // any ink they stay at 231 and 58, and the assertion after the loop fails.
    int first = right + 1, last = left - 1;
    for (int y = about->Label3.Top(); y < about->Label3.Top() + about->Label3.Height(); ++y)
        for (int x = left; x <= right; ++x)
            if (!(shown.At(x, y) == Tk::clSkyBlue)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    ASSERT_LE(first, last) << "no heading drawn";
    // Compares the two margins. Moving the ink by one pixel changes their difference by two, so 4
    // allows it to stand two pixels off centre.
    EXPECT_NEAR(first - left, right - last, 4) << "ink from " << first << " to " << last;
    about->Close();
}

TEST_F(InfoWindows, RulesWindowHoldsTheSixteenLinesInAFixedBox) {
    EXPECT_EQ(rules->Caption(), "Правила игры");
    main->N12->Click();
    // The outer size is read while the window is open, between the click and Close.
    EXPECT_EQ(rules->Width(), 342); // frame and title bar included
    EXPECT_EQ(rules->Height(), 273);
    rules->Close();
    EXPECT_EQ(rules->Color(), Tk::clSkyBlue);
    // The leading spaces are part of the text, as they do the centring. The first line is 26
    // spaces and not an empty string, so trimming would break the comparison.
    const std::vector<std::string> expected{
        std::string(26, ' '),
        "           Описание игры",
        "",
        "      Логическая игра известная",
        "   каждому с детства. Надо угадать",
        "    слово загаданное компьютером.",
        "",
        "           Правила игры",
        "",
        "    Слово угадывается побуквенно.",
        "      Буквы выбираются мышкой.",
        "   У Вас есть право на восемь ошибок.",
        "    Если в слове буква встречается",
        "   несколько раз, то при её верном",
        "     угадывании показываются все",
        " случаи присутствия этой буквы в слове.",
    };
    EXPECT_EQ(rules->RichEdit1.Lines(), expected);
    const Tk::TRichEdit& box = rules->RichEdit1;
    EXPECT_EQ(box.Left(), 8);
    EXPECT_EQ(box.Top(), 8);
    EXPECT_EQ(box.Width(), 321);
    EXPECT_EQ(box.Height(), 225);
    EXPECT_EQ(box.Font().Color, Tk::clNavy);
    EXPECT_EQ(box.Font().Name, "Courier");
    // Disabled and read-only are separate locks: the first keeps focus and selection away, the
    // second still refuses edits if the box is enabled.
    EXPECT_FALSE(box.Enabled());
    EXPECT_TRUE(box.ReadOnly());
}

TEST_F(InfoWindows, RulesTextRefusesFocusSelectionAndEdits) {
    main->N12->Click();
    Tk::TRichEdit& box = rules->RichEdit1;
    const auto before = box.Lines();
    // The box is disabled at this point, so the request for focus must have no effect, and the
    // text and keys sent to it directly must change nothing.
    box.SetFocus();
    EXPECT_FALSE(box.Focused());
    EXPECT_EQ(box.SelectAll(), 0);
    box.TypeText("абв");
    box.PressKey(Tk::TKey::Delete);
    box.PressKey(Tk::TKey::Backspace);
    EXPECT_EQ(box.Lines(), before);
    // Enabled, it still takes no edits: it is read-only as well.
    box.SetEnabled(true);
    // Brings the window to the front and lets the activation be handled, so that the edits below
    // are refused by the box and not lost for want of an active window.
    rules->SetFocus();
    Tk::Application().ProcessMessages();
    box.TypeText("абв");
    box.PressKey(Tk::TKey::Delete);
    box.PressKey(Tk::TKey::Backspace);
    EXPECT_EQ(box.Lines(), before);
    rules->Close();
}

TEST_F(InfoWindows, AboutOpensAsOneWindowAndClosingOnlyHidesIt) {
    main->N11->Click();
    Tk::Application().ProcessMessages();
    EXPECT_TRUE(about->Visible());
    main->SetFocus();
    Tk::Application().ProcessMessages();
    // The main window has to be in front before the second click; otherwise the About window might
    // simply have stayed active, and the check after it would prove nothing.
    ASSERT_TRUE(main->Active());
    main->N11->Click(); // the same window comes to the front
    Tk::Application().ProcessMessages();
    EXPECT_TRUE(about->Active());
    about->Close();
    EXPECT_FALSE(about->Visible());
    EXPECT_TRUE(main->Visible());
    // Closing this window must not end the program, and the same form object must be able to show
    // again, as the next click checks.
    EXPECT_FALSE(Tk::Application().Terminated());
    main->N11->Click();
    EXPECT_TRUE(about->Visible());
    about->Close();
}

TEST_F(InfoWindows, RulesOpenWithTheFocusAndReopenAfterClosing) {
    main->N12->Click();
    // Activation arrives as window messages, so Active can be relied on after they have been
    // handled.
    Tk::Application().ProcessMessages();
    EXPECT_TRUE(rules->Visible());
    EXPECT_TRUE(rules->Active());
    rules->Close();
    EXPECT_FALSE(rules->Visible());
    main->N12->Click();
    EXPECT_TRUE(rules->Visible());
    rules->Close();
}

// Closed, each keeps its native window, so that it comes back where the user left it and
// as large as the user made it, not made anew in the middle of the screen.
TEST_F(InfoWindows, ClosingAboutOrRulesKeepsItsWindowForShowingAgain) {
    // The two pointers have different types, and a braced list needs one type to loop over, hence
    // the casts to the common base.
    for (Tk::TForm* window :
         {static_cast<Tk::TForm*>(about.get()), static_cast<Tk::TForm*>(rules.get())}) {
        window->Show();
        Tk::Application().ProcessMessages();
        // The position is read after the pending messages, once the window system has had the
        // chance to place the window. An earlier reading could differ from the final place and
        // fail the comparison below.
        const int left = window->Left(), top = window->Top();
        window->Close();
        EXPECT_FALSE(window->Visible());
        // Close hides the form but keeps its native window, and the place is kept with it. Freeing
        // the handle would make the next Show create a new window.
        EXPECT_TRUE(window->HandleAllocated()) << window->Caption();
        window->Show();
        EXPECT_EQ(window->Left(), left) << window->Caption();
        EXPECT_EQ(window->Top(), top) << window->Caption();
        window->Close();
    }
}

// Both clicks return while their windows stay open, so neither blocks the main window and a whole
// round can be played behind them.
TEST_F(InfoWindows, GameGoesOnWithBothWindowsOpen) {
    main->N11->Click();
    main->N12->Click();
    NewGameOn(*main, U"рубашка");
    main->ButtonOf(U'ш').Click();
    main->ButtonOf(U'о').Click();
    // The timer's handler is called by hand with the timer as its sender, so the test need not
    // wait for real time to pass.
    main->Timer1.OnTimer(&main->Timer1);
    // рубашка starts as р**а**а. The hit on ш fills the fifth place, and the miss on о leaves the
    // mask alone and makes the one mistake.
    EXPECT_EQ(main->StaticText1.Caption(), "р**аш*а");
    EXPECT_EQ(main->Game.Mistakes(), 1);
    EXPECT_FALSE(main->ButtonOf(U'ш').Enabled());
    EXPECT_TRUE(about->Visible());
    EXPECT_TRUE(rules->Visible());
    about->Close();
    rules->Close();
}

} // namespace
