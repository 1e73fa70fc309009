// The main window through its handlers and its controls, on games started on known words.
#include "tests/KnownWord.h"
#include "tests/Pixels.h"
#include "tests/TestData.h"
#include "toolkit/Application.h"
#include "ui/IconArt.h"
#include "ui/Icons.h"
#include "ui/Keyboard.h"
#include "ui/Unit1.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Core::TLetter;

// Drives the game's main window by clicking letters and menu items, then reads the outcome back
// from captions, enabled buttons, canvas pixels and the game object. Each test gets a fresh window
// from the fixture, whose helpers start a game on a chosen word, press letters, send timer ticks
// and read what is shown. Letters and ticks take effect only once a game has been started.
// Controls are called directly, so just the tests of the real timer and of keyboard focus run the
// message loop. The icon test needs no window: it compares the stored icon with a freshly rendered
// picture.
class MainWindow : public testing::Test {
  protected:
    // The form already exists here, because member initializers run before the constructor body.
    // FormCreate is called by hand, and the window is not shown.
    MainWindow() { form->FormCreate(form.get()); }

    // Starts a game at the current level on the given word.
    void NewGameOn(const std::u32string& word) { ::NewGameOn(*form, word); }
    // Goes through the button's click rather than the game, so a press on a disabled letter must
    // change nothing, as the test before the first game relies on.
    void Press(TLetter letter) { form->ButtonOf(letter).Click(); }
    void PressAll(const std::u32string& letters) {
        for (TLetter c : letters)
            Press(c);
    }
    // Enabled() adds 1 or 0 for each button. Numbers start at 1, so the loop includes KeyCount
    // itself; the result is 33 when the whole alphabet can be pressed.
    int EnabledLetters() {
        int n = 0;
        for (int i = 1; i <= Ui::KeyCount; ++i)
            n += form->Button(i).Enabled();
        return n;
    }
    std::string Counter() { return form->Label12.Caption(); }
    // The letters of the word line, stars included.
    std::size_t ShownLength() {
        std::size_t n = 0;
        // Captions are UTF-8, where a Cyrillic letter takes two bytes. Continuation bytes have the
        // form 10xxxxxx and are skipped, so "р**а**а" is 10 bytes but counts as 7.
        for (const char c : form->StaticText1.Caption())
            n += (c & 0xC0) != 0x80;
        return n;
    }
    // Calls the handler itself, so no real time passes and the result doesn't depend on the
    // timer's interval. The handler therefore has to ignore ticks that come outside a game.
    void Tick(int times = 1) {
        for (int i = 0; i < times; ++i)
            form->Timer1.OnTimer(&form->Timer1);
    }

    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
};

TEST_F(MainWindow, WindowAndControlsAreWhereTheyBelong) {
    EXPECT_EQ(form->Caption(), "         .::Игра БУКВАРЕЯ::.");
    EXPECT_EQ(form->ClientWidth(), 380);
    EXPECT_EQ(form->ClientHeight(), 443);
    EXPECT_EQ(form->Color(), Tk::clSkyBlue);
    EXPECT_EQ(form->AlphaBlend(), 247);

    // Gives a control's place as one string, "left,top widthxheight", so that a failed comparison
    // shows all four numbers at once.
    const auto bounds = [](const Tk::TControl& c) {
        return std::to_string(c.Left()) + "," + std::to_string(c.Top()) + " " +
               std::to_string(c.Width()) + "x" + std::to_string(c.Height());
    };
    EXPECT_EQ(bounds(form->StaticText1), "49,112 267x40");
    EXPECT_EQ(bounds(form->Label1), "61,158 264x19");
    EXPECT_EQ(bounds(form->Label12), "345,412 14x20");
    EXPECT_EQ(form->StaticText1.Font().Name, "Courier New");
    EXPECT_EQ(form->Label1.Font().Color, Tk::clRed);
    EXPECT_EQ(form->Label12.Font().Height, 20);

    // The keyboard: row tops 13, 39, 65; column lefts 46 + 26k.
    const int names[3][11] = {{31, 26, 25, 24, 23, 22, 21, 1, 2, 3, 4},
                              {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                              {16, 17, 18, 19, 20, 27, 28, 29, 30, 33, 32}};
    for (int row = 0; row < 3; ++row) {
        // Button numbers do not follow the alphabet or the grid, so the table above ties each
        // place to its number. For example, row 2, column 10 is button 32, expected at 46 + 260 =
        // 306, 13 + 52 = 65.
        const std::u32string& letters = TestData::LetterRows().at(std::size_t(row));
        for (int column = 0; column < 11; ++column) {
            const Tk::TButton& button = form->Button(names[row][column]);
            EXPECT_EQ(button.Caption(),
                      Core::ToUtf8(Core::UpperLetter(letters.at(std::size_t(column)))));
            EXPECT_EQ(bounds(button), std::to_string(46 + 26 * column) + "," +
                                          std::to_string(13 + 26 * row) + " 20x20");
        }
    }
}

TEST_F(MainWindow, MenuHasItsCaptionsAndIcons) {
    struct Item {
        Tk::TMenuItem* item;
        const char* caption;
        int image;
    };
    const Item items[] = {{form->N1, "Игра", 28},      {form->N5, "Новая игра", 0},
                          {form->N2, "Настройки", 26}, {form->N8, "Новичок", 3},
                          {form->N9, "Любитель", 4},   {form->N10, "Профессионал", 5},
                          {form->N3, "Справка", 25},   {form->N11, "О Программе", 6},
                          {form->N12, "Правила", 7},   {form->N4, "Выход", 29}};
    for (const Item& i : items) {
        // Stops the test on a missing item, since the next lines dereference it.
        ASSERT_NE(i.item, nullptr) << i.caption;
        EXPECT_EQ(i.item->Caption(), i.caption);
        EXPECT_EQ(i.item->ImageIndex(), i.image);
        // Every shown icon is a picture, not an empty square.
        const Tk::TBitmap* icon = form->ImageList1.Image(i.image);
        ASSERT_NE(icon, nullptr);
        int drawn = 0;
        // Counts the pixels that differ from the icon's transparent colour; a blank image would
        // count 0 and fail the threshold below.
        for (const Tk::TColor c : icon->Pixels)
            drawn += !(c == icon->Transparent);
        EXPECT_GT(drawn, 30) << i.caption;
    }
    EXPECT_EQ(form->ImageList1.Count(), 32);
    Tk::TMenuItem& bar = form->MainMenu1.Items();
    // Must hold before the items at 0 and 3 are fetched.
    ASSERT_EQ(bar.Count(), 4);
    EXPECT_EQ(&bar.Items(0), form->N1);
    EXPECT_EQ(&bar.Items(3), form->N4);
    EXPECT_EQ(form->N4->Count(), 0); // acts straight from the bar
    EXPECT_EQ(&form->N2->Items(2), form->N10);
}

// The window icon is stored as pixels drawn at build time: they must be the program's
// picture at 32 px, in its colours, with pixels more than half see-through left out.
TEST(ProgramIcon, IsThePictureDrawnAtThirtyTwoPixels) {
    const Ui::Art::TImage picture =
        Ui::Art::Render(Ui::Art::WindowIconSize, Ui::Art::WindowIconSamples);
    const Tk::TBitmap icon = Ui::ProgramIcon();
    // The loops below index the icon by the picture's size, so a mismatch has to end the test
    // here.
    ASSERT_EQ(icon.Width, picture.Size);
    ASSERT_EQ(icon.Height, picture.Size);
    int shown = 0, differ = 0;
    for (int y = 0; y < picture.Size; ++y)
        for (int x = 0; x < picture.Size; ++x) {
            const Ui::Art::TRgba c = picture.At(x, y);
            // An alpha of 128 is the first that shows: 127 is expected as the transparent colour,
            // 128 as the picture's own colour without blending.
            const Tk::TColor want = c.A >= 128 ? Tk::RGB(c.R, c.G, c.B) : icon.Transparent;
            shown += c.A >= 128;
            // Differences are counted instead of checked one by one, so a wrong icon gives one
            // failure rather than one for each pixel.
            differ += !(icon.At(x, y) == want);
        }
    EXPECT_EQ(differ, 0);
    // Without this, a blank picture and a blank icon would agree on every pixel and pass.
    EXPECT_GT(shown, 300); // a picture, not an empty square
}

TEST_F(MainWindow, BeforeTheFirstGameNothingCanBePressedAndTheCounterStaysAtZero) {
    EXPECT_EQ(EnabledLetters(), 0);
    EXPECT_EQ(form->StaticText1.Caption(), "");
    EXPECT_FALSE(form->Label1.Visible());
    // The hidden label starts with a text of its own, with exclamation marks; the end of a game
    // replaces it.
    EXPECT_EQ(form->Label1.Caption(), "Вы проиграли!!!");
    EXPECT_EQ(Counter(), "0");
    Press(U'а');
    Tick(3);
    EXPECT_EQ(Counter(), "0");
    EXPECT_EQ(form->Game.Phase(), Core::TGamePhase::Idle);
}

TEST_F(MainWindow, NewGameShowsTheMaskAndEnablesEveryLetter) {
    NewGameOn(U"рубашка");
    EXPECT_EQ(form->StaticText1.Caption(), "р**а**а");
    EXPECT_EQ(EnabledLetters(), 33);
    EXPECT_FALSE(form->Label1.Visible());
    // Samples one column of the canvas from its first row to its last, 442 in a client area 443
    // high. A stroke of the figure crosses this column at 350 after the first miss.
    for (int y : {0, 200, 350, 442})
        EXPECT_EQ(form->Canvas().Pixel(130, y), Tk::clSkyBlue);
}

TEST_F(MainWindow, EveryLetterDisablesExactlyItsButtonAndGuessesItsLetter) {
    for (const Ui::TKeyboardKey& key : Ui::Keyboard) {
        // Starting again for each letter, in the middle of the previous game, also checks that a
        // new game enables the button just disabled and sets the mistakes back to 0.
        NewGameOn(U"рубашка");
        Tk::TButton& button = form->Button(key.Number);
        button.Click();
        EXPECT_FALSE(button.Enabled()) << key.Number;
        EXPECT_EQ(EnabledLetters(), 32) << key.Number;
        // The string holds the word's different letters. The first and last letters, р and а, are
        // open from the start, yet pressing them is still a hit and disables their buttons.
        const bool hit = std::u32string(U"рубашк").find(key.Letter) != std::u32string::npos;
        EXPECT_EQ(form->Game.Mistakes(), hit ? 0 : 1) << key.Number;
    }
}

TEST_F(MainWindow, HitRevealsAndAMissDrawsTheNextStage) {
    NewGameOn(U"рубашка");
    Press(U'ш');
    EXPECT_EQ(form->StaticText1.Caption(), "р**аш*а");
    Press(U'р'); // visible from the start: a hit, no stroke
    EXPECT_EQ(form->Game.Mistakes(), 0);
    EXPECT_EQ(form->Canvas().Pixel(130, 350), Tk::clSkyBlue);
    Press(U'о');
    // The first miss blackens this point, while the next one checked must keep the background
    // colour, so a miss may not draw too much.
    EXPECT_TRUE(IsBlack(form->Canvas().Pixel(130, 350)));
    EXPECT_EQ(form->Canvas().Pixel(165, 300), Tk::clSkyBlue);
    EXPECT_FALSE(form->Label1.Visible());
}

TEST_F(MainWindow, EighthMissLosesAndShowsTheWord) {
    NewGameOn(U"рубашка");
    Tick(2);
    // Seven letters absent from the word leave 33 - 7 = 26 buttons enabled and the game still
    // running; з is the eighth miss.
    PressAll(U"овгдеёж");
    EXPECT_EQ(EnabledLetters(), 26);
    EXPECT_FALSE(form->Label1.Visible());
    Press(U'з');
    EXPECT_TRUE(form->Label1.Visible());
    EXPECT_EQ(form->Label1.Caption(), "Вы проиграли");
    EXPECT_EQ(form->StaticText1.Caption(), "рубашка");
    EXPECT_EQ(EnabledLetters(), 0);
    EXPECT_TRUE(IsBlack(form->Canvas().Pixel(180, 390 - 1))); // the last leg
    // The counter may still move on the first tick after the end, so it is read only after these
    // ticks and must then stand still.
    Tick(3);
    const std::string stopped = Counter();
    Tick(3);
    EXPECT_EQ(Counter(), stopped);
}

TEST_F(MainWindow, FindingEveryLetterWinsAndKeepsTheFigure) {
    NewGameOn(U"рубашка");
    // о is a miss and ш a hit, so there is one stroke on the canvas to be kept when the game is
    // won.
    PressAll(U"ош");
    Tick(3);
    PressAll(U"убк");
    EXPECT_TRUE(form->Label1.Visible());
    EXPECT_EQ(form->Label1.Caption(), "Вы выиграли");
    EXPECT_EQ(form->StaticText1.Caption(), "рубашка");
    EXPECT_EQ(EnabledLetters(), 0);
    EXPECT_TRUE(IsBlack(form->Canvas().Pixel(130, 350)));
    // The three ticks before the win showed 0, 1 and 2. The first tick after it still shows 3, and
    // later ones leave that number alone.
    Tick();
    const std::string final = Counter();
    EXPECT_EQ(final, "3");
    Tick(2);
    EXPECT_EQ(Counter(), final);
}

TEST_F(MainWindow, LastLetterFillingTwoPlacesShowsBothAndWins) {
    // The word begins and ends with д, so both places are open at the start, and о is the one
    // remaining letter that fills two.
    NewGameOn(U"дымоход");
    PressAll(U"ымх");
    EXPECT_EQ(form->StaticText1.Caption(), "дым*х*д");
    EXPECT_FALSE(form->Label1.Visible());
    Press(U'о');
    EXPECT_EQ(form->StaticText1.Caption(), "дымоход");
    EXPECT_TRUE(form->Label1.Visible());
    EXPECT_EQ(form->Label1.Caption(), "Вы выиграли");
    EXPECT_EQ(EnabledLetters(), 0);
}

// What a screen reader says of the word line: each letter or blank while there are blanks,
// the whole word once it is shown (won, or lost and given); never the stars.
TEST_F(MainWindow, WordLineIsReadAsLettersAndBlanks) {
    const auto spoken = [this] { return form->StaticText1.AccessibleName(); };
    NewGameOn(U"рубашка");
    EXPECT_EQ(spoken(), "р, пусто, пусто, а, пусто, пусто, а");
    Press(U'ш');
    EXPECT_EQ(spoken(), "р, пусто, пусто, а, ш, пусто, а");
    // Eight misses lose the game, so the blanks give way to the whole word although у, б and к
    // were not guessed.
    PressAll(U"овгдеёжз");
    EXPECT_EQ(form->StaticText1.Caption(), "рубашка");
    EXPECT_EQ(spoken(), "рубашка");
    NewGameOn(U"дымоход");
    EXPECT_EQ(spoken(), "д, пусто, пусто, пусто, пусто, пусто, д");
    PressAll(U"ымхо");
    EXPECT_EQ(spoken(), "дымоход");
}

TEST_F(MainWindow, NewGameAfterALossStartsAfresh) {
    NewGameOn(U"рубашка");
    Tick(4);
    PressAll(U"овгдеёжз");
    NewGameOn(U"дымоход");
    EXPECT_EQ(form->StaticText1.Caption(), "д*****д");
    EXPECT_EQ(EnabledLetters(), 33);
    EXPECT_FALSE(form->Label1.Visible());
    EXPECT_EQ(form->Canvas().Pixel(130, 350), Tk::clSkyBlue);
    EXPECT_EQ(form->Canvas().Pixel(165, 325), Tk::clSkyBlue);
    // Four ticks had brought the counter to 3. Starting a game resets the count but leaves the
    // label as it was.
    EXPECT_NE(Counter(), "0"); // the old number stays until the next tick
    Tick();
    EXPECT_EQ(Counter(), "0");
    Tick();
    EXPECT_EQ(Counter(), "1");
}

// Through the menu items themselves, each choosing a level other than the one before, and
// the drawn word's length as the player sees it.
TEST_F(MainWindow, EachLevelItemChoosesItsWordLength) {
    const std::pair<Tk::TMenuItem*, std::size_t> items[] = {
        {form->N10, 9}, {form->N8, 7}, {form->N9, 8}, {form->N10, 9}};
    for (const auto& [item, length] : items) {
        item->Click();
        // Words are drawn by the game here, not set by the test, so several draws are checked for
        // each level.
        for (int game = 0; game < 5; ++game) {
            form->N5->Click();
            EXPECT_EQ(ShownLength(), length)
                << item->Caption() << ": " << form->StaticText1.Caption();
        }
    }
}

// A screen reader hears the number the counter shows, at every tick of a game, after its end
// and in the next game.
TEST_F(MainWindow, CounterIsNamedByTheNumberItShows) {
    const auto named = [&] { return form->Label12.AccessibleName(); };
    EXPECT_EQ(named(), "Время: 0 с");
    NewGameOn(U"рубашка");
    // The four ticks show 0, 1, 2 and 3, and the spoken name must change together with the caption
    // each time.
    for (int tick = 0; tick < 4; ++tick) {
        Tick();
        EXPECT_EQ(named(), "Время: " + Counter() + " с") << "tick " << tick;
    }
    EXPECT_EQ(Counter(), "3");
    PressAll(U"овгдеёжз");
    ASSERT_EQ(form->Game.Phase(), Core::TGamePhase::Lost);
    Tick(2);
    EXPECT_EQ(named(), "Время: " + Counter() + " с");
    NewGameOn(U"дымоход");
    Tick(2);
    EXPECT_EQ(Counter(), "1");
    EXPECT_EQ(named(), "Время: 1 с");
}

// The window's own timer over real time: a tick a second, the first one showing 0.
TEST_F(MainWindow, CounterFollowsTheRealTimerAtOneTickASecond) {
    NewGameOn(U"рубашка");
    // The wait ends halfway between the second and third ticks, leaving about half a second of
    // slack on either side. The second tick shows 1.
    Tk::Application().ProcessMessagesFor(2500); // ticks near 1 s and 2 s
    EXPECT_EQ(Counter(), "1");
}

// The real timer, sped up, keeps counting in the game that follows a loss.
TEST_F(MainWindow, CounterRunsAgainInTheGameAfterALoss) {
    form->Timer1.SetInterval(20);
    NewGameOn(U"рубашка");
    Tk::Application().ProcessMessagesFor(100);
    PressAll(U"овгдеёжз");
    ASSERT_EQ(form->Game.Phase(), Core::TGamePhase::Lost);
    // Gives the counter time to settle after the loss, so that the number kept below is the one it
    // stopped at.
    Tk::Application().ProcessMessagesFor(100);
    const std::string final = Counter();
    NewGameOn(U"дымоход");
    Tk::Application().ProcessMessagesFor(300);
    EXPECT_NE(Counter(), final);
    // About 15 ticks fit into 300 ms at 20 ms each; the low bound leaves room for a slow machine.
    EXPECT_GE(std::stoi(Counter()), 3);
}

TEST_F(MainWindow, LevelChangeTakesEffectAtTheNextGameOnly) {
    NewGameOn(U"рубашка");
    Press(U'о');
    form->N10->Click();
    // Choosing a level mid-game must leave the mask, the miss and the disabled letter as they
    // were.
    EXPECT_EQ(form->StaticText1.Caption(), "р**а**а");
    EXPECT_EQ(form->Game.Mistakes(), 1);
    EXPECT_EQ(EnabledLetters(), 32);
    NewGameOn(U"комбайнёр");
    EXPECT_EQ(form->StaticText1.Caption(), "к*******р");
    // е and ё are different letters: е is a miss, the first of this game, and ё then opens its own
    // place.
    Press(U'е');
    EXPECT_EQ(form->Game.Mistakes(), 1);
    Press(U'ё');
    EXPECT_EQ(form->StaticText1.Caption(), "к******ёр");
    form->N9->Click();
    NewGameOn(U"квартира");
    // The last letter, а, also stands third in the word, so it is open there too.
    EXPECT_EQ(form->StaticText1.Caption(), "к*а****а");
}

TEST_F(MainWindow, KeyboardPlayGoesOnAfterAPressedButtonDisablesItself) {
    form->Show();
    form->SetFocus();
    NewGameOn(U"рубашка");
    // Lets the shown window handle its pending events before a button is given the focus.
    Tk::Application().ProcessMessages();
    form->Button(1).SetFocus();
    ASSERT_TRUE(form->Button(1).Focused());
    form->Button(1).PressKey(Tk::TKey::Space); // Ж: a miss
    EXPECT_EQ(form->Game.Mistakes(), 1);
    EXPECT_FALSE(form->Button(1).Enabled());
    // A disabled button can't keep the focus, so it has to pass to the next letter; otherwise the
    // following key would reach no button.
    EXPECT_TRUE(form->Button(2).Focused());
    form->Button(2).PressKey(Tk::TKey::Enter); // З
    EXPECT_EQ(form->Game.Mistakes(), 2);
    EXPECT_TRUE(form->Button(3).Focused());
    form->Hide();
}

} // namespace
