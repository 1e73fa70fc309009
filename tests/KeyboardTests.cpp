// Playing from the physical keyboard: typed letters, auto-repeat, arrows and shortcuts.
#include "tests/KnownWord.h"
#include "tests/TestData.h"
#include "toolkit/Application.h"
#include "ui/Keyboard.h"
#include "ui/TypedKeys.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Core::TLetter;

// Every letter from its key on the Russian layout and from the Latin key at its place.
TEST(TypedKeys, EveryLetterComesFromItsKeyOnEitherLayout) {
    std::u32string covered;
    for (const TestData::TKeyPlace& key : TestData::Layout()) {
        EXPECT_EQ(Ui::LetterOfKey(key.Latin), key.Letter) << int(key.Latin);
        EXPECT_EQ(Ui::LetterOfKey(key.Letter), key.Letter);
        EXPECT_EQ(Ui::LetterOfKey(Core::UpperLetter(key.Letter)), key.Letter);
        covered += key.Letter;
    }
    EXPECT_EQ(covered.size(), Core::AlphabetSize);
    for (TLetter c : Core::RussianAlphabet)
        EXPECT_NE(covered.find(c), std::u32string::npos);
    // Shifted Latin keys stand for the same letters; other characters for none.
    EXPECT_EQ(Ui::LetterOfKey(U'F'), U'а');
    EXPECT_EQ(Ui::LetterOfKey(U'<'), U'б');
    EXPECT_EQ(Ui::LetterOfKey(U'~'), U'ё');
    for (char32_t other : {U'1', U' ', U'/', U'\0', U'ä'})
        EXPECT_EQ(Ui::LetterOfKey(other), 0u) << int(other);
}

class KeyboardPlay : public testing::Test {
  protected:
    KeyboardPlay() {
        form->FormCreate(form.get());
        form->Show();
        form->SetFocus();
        Tk::Application().ProcessMessages();
    }
    ~KeyboardPlay() override { form->Hide(); }

    void NewGameOn(const std::u32string& word) { ::NewGameOn(*form, word); }
    // Typed while the given letter's button has the focus, as a user's key reaches it.
    void Type(const std::string& text) { form->StaticText1.TypeText(text); }

    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
};

TEST_F(KeyboardPlay, TypedLettersGuessOnlyWhileTheirButtonCanBePressed) {
    Type("о");
    EXPECT_EQ(form->Game.Mistakes(), 0); // no game yet
    NewGameOn(U"рубашка");
    Type("ш");
    EXPECT_EQ(form->StaticText1.Caption(), "р**аш*а");
    EXPECT_FALSE(form->ButtonOf(U'ш').Enabled());
    Type("Ш"); // already pressed, in either case
    Type("i"); // ш's key on a Latin layout
    EXPECT_EQ(form->Game.Mistakes(), 0);
    Type("j"); // о: a miss
    EXPECT_EQ(form->Game.Mistakes(), 1);
    Type("У");
    Type(",");
    Type("r"); // у, б, к: the word is found
    EXPECT_EQ(form->Label1.Caption(), "Вы выиграли");
    Type("я");
    EXPECT_EQ(form->Game.Mistakes(), 1); // nothing after the end
    EXPECT_TRUE(form->ButtonOf(U'я').Enabled() == false);
}

TEST_F(KeyboardPlay, AHeldKeyPressesOnce) {
    NewGameOn(U"рубашка");
    Tk::TButton& zhe = form->ButtonOf(U'ж');
    zhe.SetFocus();
    zhe.PressKey(Tk::TKey::Enter);
    EXPECT_EQ(form->Game.Mistakes(), 1);
    // Its auto-repeat reaches the next letter, which now has the focus: nothing is pressed.
    for (Tk::TKey key : {Tk::TKey::Enter, Tk::TKey::Space})
        for (int i = 0; i < 5; ++i)
            form->ButtonOf(U'з').PressKey(key, true);
    EXPECT_EQ(form->Game.Mistakes(), 1);
    EXPECT_TRUE(form->ButtonOf(U'з').Enabled());
}

TEST_F(KeyboardPlay, ArrowsWalkTheGridByRowsAndColumnsPastPressedLetters) {
    NewGameOn(U"рубашка");
    form->ButtonOf(U'б').Click();
    form->ButtonOf(U'а').SetFocus();
    ASSERT_TRUE(form->ButtonOf(U'а').Focused());
    struct Step {
        Tk::TKey Arrow;
        TLetter Focused;
    };
    const Step steps[] = {
        {Tk::TKey::Right, U'в'}, // б is pressed: skipped
        {Tk::TKey::Down, U'м'},  {Tk::TKey::Down, U'ч'},
        {Tk::TKey::Down, U'ч'}, // the edge
        {Tk::TKey::Left, U'ц'},  {Tk::TKey::Up, U'л'},
        {Tk::TKey::Up, U'л'}, // only the pressed б above: the focus stays
        {Tk::TKey::Left, U'к'},  {Tk::TKey::Left, U'к'},
    };
    for (const Step& step : steps) {
        form->StaticText1.PressKey(step.Arrow); // wherever the key lands, the form moves it
        EXPECT_TRUE(form->ButtonOf(step.Focused).Focused()) << Core::ToUtf8(step.Focused);
    }
}

TEST_F(KeyboardPlay, ShortcutsStartAGameAndOpenTheRulesAndEscapeClosesThem) {
    auto rules = std::make_unique<TForm3>();
    Form3 = rules.get();
    form->StaticText1.PressKey(Tk::TKey::F2);
    EXPECT_EQ(form->Game.Phase(), Core::TGamePhase::Playing);
    EXPECT_EQ(form->StaticText1.Caption().empty(), false);
    form->StaticText1.PressKey(Tk::TKey::F1);
    EXPECT_TRUE(rules->Visible());
    rules->RichEdit1.PressKey(Tk::TKey::Escape);
    EXPECT_FALSE(rules->Visible());
    Form3 = nullptr;
}

} // namespace
