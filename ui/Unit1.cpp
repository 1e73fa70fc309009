/*
 * Builds the game's main window and carries the player's actions to Game and its answers back to
 * the screen. Clicked and typed letters take the same path: the letter's button is pressed,
 * ButtonClick passes the guess to Game, and www shows what came of it. The letters are off until
 * N5Click starts a game, and go off again when it is won or lost. The window keeps no score of its
 * own: the word, the mistakes and the seconds are read from Game each time they are shown.
 */
#include "ui/Unit1.h"

#include "toolkit/Application.h"
#include "ui/ArrowKeys.h"
#include "ui/Figure.h"
#include "ui/Icons.h"
#include "ui/Keyboard.h"
#include "ui/TypedKeys.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <algorithm>
#include <string>

TForm1* Form1 = nullptr;

using Tk::TObject;

namespace {

// The menu in bar order: an item with OnBar starts a new bar entry, the others go under
// the last one.
struct TMenuRow {
    // The form's member that MakeMenu points at the item made from this row.
    Tk::TMenuItem* TForm1::*Field;
    const char* Caption;
    int Image;
    bool OnBar;
    // Null for an entry that only opens its submenu.
    void (TForm1::*Click)(TObject*);
};

// The first row must have OnBar set, because MakeMenu has no bar entry to put an item under until
// it has added one.
const TMenuRow MenuTable[] = {
    {&TForm1::N1, "Игра", Ui::icGame, true, nullptr},
    {&TForm1::N5, "Новая игра", Ui::icNewGame, false, &TForm1::N5Click},
    {&TForm1::N2, "Настройки", Ui::icSettings, true, nullptr},
    {&TForm1::N8, "Новичок", Ui::icNovice, false, &TForm1::N8Click},
    {&TForm1::N9, "Любитель", Ui::icAmateur, false, &TForm1::N9Click},
    {&TForm1::N10, "Профессионал", Ui::icProfessional, false, &TForm1::N10Click},
    {&TForm1::N3, "Справка", Ui::icHelp, true, nullptr},
    {&TForm1::N11, "О Программе", Ui::icAbout, false, &TForm1::N11Click},
    {&TForm1::N12, "Правила", Ui::icRules, false, &TForm1::N12Click},
    {&TForm1::N4, "Выход", Ui::icExit, true, &TForm1::N4Click},
};

Tk::TFont FontOf(const char* name, int height, Tk::TColor color) {
    return {name, height, true, false, color, Tk::TFontCharset::Russian};
}

// The word line as a screen reader says it: a whole word as it is, a word with blanks letter by
// letter ("к, пусто, р, ..."), never its asterisks.
std::string SpokenWord(const Core::TWord& shown) {
    if (shown.find(U'*') == Core::TWord::npos)
        return Core::ToUtf8(shown);
    std::string spoken;
    for (const Core::TLetter letter : shown) {
        if (!spoken.empty())
            spoken += ", ";
        spoken += letter == U'*' ? "пусто" : Core::ToUtf8(letter);
    }
    return spoken;
}

} // namespace

// Cyrillic asked for by name, so that the letters show whatever the system's code page.
TForm1::TForm1()
    : Tk::TForm({"MS Sans Serif", 10, false, false, Tk::clWindowText, Tk::TFontCharset::Russian}),
      FKeyGrid(*this, Ui::KeyGrid) {
    SetCaption("         .::Игра БУКВАРЕЯ::.");
    SetBorderStyle(Tk::TBorderStyle::Single);
    SetColor(Tk::clSkyBlue);
    SetAlphaBlend(247);
    SetIcon(Ui::ProgramIcon());

    StaticText1.SetBounds(49, 112, 267, 40);
    StaticText1.SetFont(FontOf("Courier New", 21, Tk::clWindowText));
    StaticText1.SetAlignment(Tk::TAlignment::Center);
    StaticText1.SetColor(Tk::clSkyBlue);

    Label1.SetAutoSize(false);
    Label1.SetFont(FontOf("@MS Mincho", 19, Tk::clRed));
    Label1.SetBounds(61, 158, 264, 19);
    Label1.SetCaption("Вы проиграли!!!");
    Label1.SetVisible(false);

    Label12.SetFont(FontOf("Courier", 20, Tk::clRed));
    Label12.SetBounds(345, 412, 14, 20);
    Label12.SetCaption("0");

    PaintBox1.SetBounds(126, 296, 78, 108); // the frame and the figure
    Label12.SetAccessibleName("Время: 0 с");
    // Gives the figure its spoken name before any stage is drawn. Game already exists here, as
    // members are constructed before this body runs.
    NameFigure();

    Ui::FillImageList(ImageList1);
    MakeMenu();
    SetClientSize(380, 443);

    Timer1.SetInterval(1000);
    Timer1.OnTimer = [this](TObject* sender) { Timer1Timer(sender); };
    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    OnKeyPress = [this](TObject* sender, const Tk::TKeyEvent& key) {
        return FormKeyPress(sender, key);
    };
    // Only after MakeMenu, since the item pointers are null until then.
    N5->AddShortCut({Tk::TKey::F2});
    N5->AddShortCut({Tk::TKey::None, U'n', true});
    N12->AddShortCut({Tk::TKey::F1});
    N4->AddShortCut({Tk::TKey::None, U'q', true});
}

// The tab order follows the buttons' numbers, not their places.
std::vector<std::unique_ptr<TLetterButton>> TForm1::MakeKeyboard() {
    // Runs as the initializer of FButtons, so it may use FKeyGrid but not the labels, timer or
    // menu, which are constructed later. The numbers in the table must be 1 to KeyCount, once
    // each: a repeated one would leave a null slot for the second loop.
    std::vector<std::unique_ptr<TLetterButton>> buttons(Ui::KeyCount);
    for (const Ui::TKeyboardKey& key : Ui::Keyboard) {
        auto button = std::make_unique<TLetterButton>(*this, key.Letter);
        // Place takes the column first, while KeyAt takes the row first.
        FKeyGrid.Place(*button, key.Column, key.Row, Ui::KeySize, Ui::KeySize);
        button->SetCaption(Core::ToUtf8(Core::UpperLetter(key.Letter)));
        button->OnClick = [this](TObject* sender) { ButtonClick(sender); };
        buttons[std::size_t(key.Number - 1)] = std::move(button);
    }
    // A separate pass in number order, once every slot is filled: button 1, 'ж', gets tab position
    // 0, while 'а', button 31, gets 30.
    for (int number = 1; number <= Ui::KeyCount; ++number)
        buttons[std::size_t(number - 1)]->SetTabOrder(number - 1);
    return buttons;
}

void TForm1::MakeMenu() {
    MainMenu1.SetImages(&ImageList1);
    Tk::TMenuItem* bar = nullptr;
    for (const TMenuRow& entry : MenuTable) {
        Tk::TNotifyEvent click;
        if (entry.Click)
            click = [this, handler = entry.Click](TObject* sender) { (this->*handler)(sender); };
        auto item = std::make_unique<Tk::TMenuItem>(entry.Caption, entry.Image, click);
        Tk::TMenuItem& added =
            entry.OnBar ? MainMenu1.Add(std::move(item)) : bar->Add(std::move(item));
        if (entry.OnBar)
            bar = &added;
        // The menu owns the item by now, so the member is only a pointer to it and must not be
        // deleted.
        this->*entry.Field = &added;
    }
    SetMenu(&MainMenu1);
}

// The letter must be one that has a button, as the search result is dereferenced without a check.
TLetterButton& TForm1::ButtonOf(Core::TLetter letter) {
    const auto found = std::find_if(FButtons.begin(), FButtons.end(), [letter](const auto& button) {
        return button->Letter == letter;
    });
    return **found;
}

void TForm1::SetLettersEnabled(bool enabled) {
    for (auto& button : FButtons)
        button->SetEnabled(enabled);
}

void TForm1::FormCreate(TObject*) {
    Words.Fill();
    Game.SetLevel(1);
    SetLettersEnabled(false);
}

void TForm1::N5Click(TObject*) {
    // Comes first, because the shown word and the mistakes that ClearFigure puts in the figure's
    // name are read from the new game.
    Game.StartGame();
    ShowWord(Game.Shown());
    Label1.SetVisible(false);
    ClearFigure();
    SetLettersEnabled(true);
}

// The three level handlers differ only in the number they pass, 1 to 3. They do not start a game
// or redraw anything themselves.
void TForm1::N8Click(TObject*) {
    Game.SetLevel(1);
}
void TForm1::N9Click(TObject*) {
    Game.SetLevel(2);
}
void TForm1::N10Click(TObject*) {
    Game.SetLevel(3);
}

void TForm1::N11Click(TObject*) {
    if (Form2)
        Form2->Show();
}

void TForm1::N12Click(TObject*) {
    if (Form3) {
        Form3->Show();
        Form3->SetFocus();
    }
}

void TForm1::N4Click(TObject*) {
    Tk::Application().Terminate();
}

void TForm1::ButtonClick(TObject* Sender) {
    // The cast is valid only for a TLetterButton, so no other control may use this handler.
    auto& button = *static_cast<TLetterButton*>(Sender);
    // A letter can be guessed once a game; N5Click enables it again.
    button.SetEnabled(false);
    if (Game.GuessLetter(button.Letter))
        ShowWord(Game.Shown());
    // Needed after a hit as well as a miss, since either can end the game.
    www();
}

void TForm1::www() {
    const Core::TGuessOutcome outcome = Game.FinishGuess();
    // Stage 0 means that this guess adds nothing to the drawing.
    if (outcome.stage != 0)
        DrawStage(outcome.stage);
    if (outcome.lost) {
        Label1.SetVisible(true);
        Label1.SetCaption("Вы проиграли");
        SetLettersEnabled(false);
        // Replaces the blanks with the full answer, which is then also spoken as a whole word.
        ShowWord(Game.Answer());
    }
    if (outcome.won) {
        Label1.SetCaption("Вы выиграли");
        Label1.SetVisible(true);
        SetLettersEnabled(false);
    }
}

void TForm1::ShowWord(const Core::TWord& word) {
    StaticText1.SetCaption(Core::ToUtf8(word));
    StaticText1.SetAccessibleName(SpokenWord(word));
}

void TForm1::Timer1Timer(TObject*) {
    const std::string seconds = std::to_string(Game.Tick());
    Label12.SetCaption(seconds);
    Label12.SetAccessibleName("Время: " + seconds + " с");
}

bool TForm1::FormKeyPress(TObject*, const Tk::TKeyEvent& key) {
    // Checked before the letters: otherwise Ctrl+N could count as a guess of 'т', which shares its
    // key with the Latin 'n'.
    if (key.Ctrl || key.Alt)
        return false; // shortcuts and the menu bar's keys, not guesses
    if (const Core::TLetter letter = Ui::LetterOfKey(key.Char)) {
        ButtonOf(letter).Click(); // ignored unless the letter can be pressed now
        return true;
    }
    return MoveFocus(key.Key);
}

// From the focused letter in the arrow's direction to the next one that can take the focus.
bool TForm1::MoveFocus(Tk::TKey arrow) {
    if (!Ui::IsArrow(arrow))
        return false;
    const auto focused =
        std::find_if(Ui::Keyboard.begin(), Ui::Keyboard.end(),
                     [this](const auto& key) { return Button(key.Number).Focused(); });
    // The focus is not on a letter, so the arrow is reported as unhandled.
    if (focused == Ui::Keyboard.end())
        return false;
    int row = focused->Row, column = focused->Column;
    // StepOnGrid moves row and column itself and returns false when there is no further cell.
    // Disabled letters are passed over: going right from 'а' with 'б' already used, the focus
    // lands on 'в'.
    while (Ui::StepOnGrid(arrow, row, column)) {
        const auto& key = Ui::KeyAt(row, column);
        if (Button(key.Number).Enabled()) {
            Button(key.Number).SetFocus();
            return true;
        }
    }
    return true; // at the edge the focus stays
}

// The figure is drawn on the form's own canvas; PaintBox1 only carries its spoken name, so the two
// are updated together.
void TForm1::DrawStage(int stage) {
    Ui::DrawFigureStage(Canvas(), stage);
    NameFigure();
}
void TForm1::ClearFigure() {
    Ui::ClearFigureArea(Canvas());
    NameFigure();
}

// What a screen reader says of the figure: the mistakes so far.
void TForm1::NameFigure() {
    PaintBox1.SetAccessibleName("Ошибок: " + std::to_string(Game.Mistakes()) + " из " +
                                std::to_string(Core::TGame::MistakeLimit));
}
