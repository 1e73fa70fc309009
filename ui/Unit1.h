// The main window: the word, the letter keyboard, the result line, the seconds and the figure.
#pragma once

#include "core/Game.h"
#include "core/WordTable.h"
#include "toolkit/ButtonGrid.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/Forms.h"
#include "toolkit/Menus.h"
#include "toolkit/StdCtrls.h"

#include <memory>
#include <vector>

// A key of the on-screen keyboard: it guesses its letter.
class TLetterButton : public Tk::TButton {
  public:
    TLetterButton(Tk::TForm& owner, Core::TLetter letter) : TButton(owner), Letter(letter) {}
    const Core::TLetter Letter; // lowercase
};

class TForm1 : public Tk::TForm {
  public:
    TForm1();

    // Button1..Button33 by their number.
    TLetterButton& Button(int number) { return *FButtons[std::size_t(number - 1)]; }
    // The button that guesses the given lowercase letter.
    TLetterButton& ButtonOf(Core::TLetter letter);

    // Event handlers.
    void FormCreate(Tk::TObject* Sender);
    void N5Click(Tk::TObject* Sender);
    void N8Click(Tk::TObject* Sender);
    void N9Click(Tk::TObject* Sender);
    void N10Click(Tk::TObject* Sender);
    void N11Click(Tk::TObject* Sender);
    void N12Click(Tk::TObject* Sender);
    void N4Click(Tk::TObject* Sender);
    // Shared by Button1..Button33: each guesses its own letter.
    void ButtonClick(Tk::TObject* Sender);
    void Timer1Timer(Tk::TObject* Sender);
    // Typed letters guess as their buttons do; arrow keys walk the letter grid.
    bool FormKeyPress(Tk::TObject* Sender, const Tk::TKeyEvent& key);
    // The outcome step after every letter.
    void www();

    void DrawStage(int stage);
    void ClearFigure();

    Core::TWordTable Words;
    Core::TGame Game{Words};

  private:
    std::vector<std::unique_ptr<TLetterButton>> MakeKeyboard();
    void SetLettersEnabled(bool enabled);
    bool MoveFocus(Tk::TKey arrow);
    // The word line: the word as shown, and as a screen reader says it.
    void ShowWord(const Core::TWord& word);
    void NameFigure();
    void MakeMenu();

    Tk::TButtonGrid FKeyGrid; // before the buttons it places
    std::vector<std::unique_ptr<TLetterButton>> FButtons = MakeKeyboard(); // by number

  public:
    Tk::TStaticText StaticText1{*this};
    Tk::TLabel Label1{*this};
    Tk::TLabel Label12{*this};
    Tk::TPaintBox PaintBox1{*this}; // the figure, for screen readers
    Tk::TImageList ImageList1;
    Tk::TMainMenu MainMenu1;
    Tk::TTimer Timer1;
    Tk::TMenuItem *N1 = nullptr, *N2 = nullptr, *N3 = nullptr, *N4 = nullptr, *N5 = nullptr;
    Tk::TMenuItem *N8 = nullptr, *N9 = nullptr, *N10 = nullptr, *N11 = nullptr, *N12 = nullptr;
};

extern TForm1* Form1;
