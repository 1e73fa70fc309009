/*
 * Builds the About window: the constructor sets up the form, then passes each label through Place
 * with a font, most of them made by Script. Form2 starts null and the constructor does not assign
 * it.
 */
#include "ui/Unit2.h"

TForm2* Form2 = nullptr;

namespace {

Tk::TFont Script(const char* name, int height, bool italic, Tk::TColor color) {
    return {name, height, true, italic, color, Tk::TFontCharset::Russian};
}

// Bounds are left, top, width and height, so the right edge is left + width: Label2 ends at 35 +
// 274 = 309, inside the 331 client width.
void Place(Tk::TLabel& label, const char* caption, const Tk::TFont& font, int left, int top,
           int width, int height) {
    label.SetFont(font);
    label.SetBounds(left, top, width, height);
    label.SetCaption(caption);
}

} // namespace

TForm2::TForm2()
    : Tk::TForm({"MS Sans Serif", 10, false, false, Tk::clWindowText, Tk::TFontCharset::Russian}) {
    SetCaption("         .::О программе БУКВАРЕЯ::.");
    SetBorderStyle(Tk::TBorderStyle::Single);
    SetClientSize(331, 144);
    SetColor(Tk::clSkyBlue);
    SetFormStyle(Tk::TFormStyle::StayOnTop);
    SetHideOnClose(true);
    SetCloseOnEscape(true);

    // Centring needs the full 172 width, so the label must not shrink to its caption.
    Label3.SetAutoSize(false);
    Label3.SetAlignment(Tk::TAlignment::Center);
    Place(Label3, "Букварея", Script("Mistral", 24, true, Tk::clNavy), 59, 8, 172, 29);
    Place(Label2, "Программу написал", Script("Mistral", 24, false, Tk::clMaroon), 35, 36, 274, 29);
    Place(Label5, "Мастер Слов", Script("Mistral", 24, false, Tk::clMaroon), 99, 64, 112, 29);
    // Digits only: the year line asks for the face, not for a Cyrillic charset.
    Tk::TFont year = Script("Brush Script MT", 37, true, Tk::clNavy);
    // Script always sets the Russian charset, so this override has to follow it and precede Place.
    year.Charset = Tk::TFontCharset::Default;
    Place(Label1, "2026", year, 129, 93, 56, 46);
}
