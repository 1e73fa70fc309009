// Every text the windows show is drawn in a face that has the Russian letters, whatever
// fonts the system has: a face without them draws every letter as the same empty box.
#include "toolkit/Application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Fonts, EveryWindowFontDrawsEachRussianLetterAsItself) {
    const TForm1 main;
    const TForm2 about;
    const TForm3 rules;
    const Tk::TFont fonts[] = {main.Font(),         main.StaticText1.Font(), main.Label1.Font(),
                               main.Label12.Font(), about.Label3.Font(),     about.Label2.Font(),
                               about.Label1.Font(), rules.RichEdit1.Font()};
    for (const Tk::TFont& font : fonts) {
        Tk::TForm form;
        form.SetClientSize(100, 90);
        form.SetColor(Tk::clWhite);
        Tk::TLabel label(form);
        label.SetAutoSize(false);
        label.SetFont(font);
        label.SetBounds(10, 10, 80, 70);
        form.Show();
        std::vector<Tk::TBitmap> letters;
        for (const char* letter : {"Ж", "Б", "ш", "д", "я"}) {
            label.SetCaption(letter);
            form.Repaint();
            letters.push_back(form.Snapshot());
            int ink = 0;
            for (const Tk::TColor c : letters.back().Pixels)
                ink += !(c == Tk::clWhite);
            EXPECT_GT(ink, 8) << font.Name << ": nothing drawn for " << letter;
        }
        for (std::size_t i = 0; i < letters.size(); ++i)
            for (std::size_t j = i + 1; j < letters.size(); ++j)
                EXPECT_FALSE(letters[i].Pixels == letters[j].Pixels)
                    << font.Name << " draws letters " << i << " and " << j << " alike";
        form.Hide();
    }
}

} // namespace
