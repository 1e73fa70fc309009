/*
 * Builds the Rules window, a form around one text box filled from the static RulesText. Form3
 * starts null, and the constructor leaves it so.
 */
#include "ui/Unit3.h"

TForm3* Form3 = nullptr;

// Centred by their leading spaces in a monospace face.
const std::vector<std::string> TForm3::RulesText{
    "                          ",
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

TForm3::TForm3()
    : Tk::TForm({"MS Sans Serif", 11, false, false, Tk::clWindowText, Tk::TFontCharset::Russian}) {
    SetCaption("Правила игры");
    SetBorderStyle(Tk::TBorderStyle::Sizeable);
    // The outer size includes the frame and title bar: the box ends at 8 + 225 = 233, leaving 40
    // of the 273 height for them and the bottom margin.
    SetOuterSize(342, 273);
    SetColor(Tk::clSkyBlue);
    SetHideOnClose(true);
    SetCloseOnEscape(true);

    RichEdit1.SetBounds(8, 8, 321, 225);
    // Keep this face monospace, or the leading spaces in RulesText no longer centre the lines.
    RichEdit1.SetFont({"Courier", 13, false, false, Tk::clNavy, Tk::TFontCharset::Russian});
    RichEdit1.SetColor(Tk::clHighlightText);
    RichEdit1.SetLines(RulesText);
    RichEdit1.SetReadOnly(true);
    // With the tab stop off and the box disabled, it serves as display text and stays out of
    // keyboard navigation.
    RichEdit1.SetTabStop(false);
    RichEdit1.SetEnabled(false);
    RichEdit1.SetAccessibleName("Правила");
}
