// Every text the windows show is drawn in a face that has the Russian letters, whatever
// fonts the system has: a face without them draws every letter as the same empty box.
#include "tests/TestData.h"
#include "toolkit/Application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <gtest/gtest.h>

#include <cctype>
#include <vector>

namespace {

// The text drawn with a font on white, as pixels.
std::vector<Tk::TColor> Drawn(const Tk::TFont& font, const std::string& text) {
    Tk::TForm form;
    form.SetClientSize(240, 90);
    form.SetColor(Tk::clWhite);
    Tk::TLabel label(form);
    label.SetAutoSize(false);
    label.SetFont(font);
    label.SetBounds(5, 5, 230, 80);
    label.SetCaption(text);
    form.Show();
    form.Repaint();
    std::vector<Tk::TColor> pixels = form.Snapshot().Pixels;
    form.Hide();
    return pixels;
}

// The fonts the windows draw their texts in.
std::vector<Tk::TFont> WindowFonts() {
    const TForm1 main;
    const TForm2 about;
    const TForm3 rules;
    return {main.Font(),         main.StaticText1.Font(), main.Label1.Font(),
            main.Label12.Font(), about.Label3.Font(),     about.Label2.Font(),
            about.Label1.Font(), rules.RichEdit1.Font()};
}

TEST(Fonts, EveryWindowFontDrawsEachRussianLetterAsItself) {
    for (const Tk::TFont& font : WindowFonts()) {
        std::vector<std::vector<Tk::TColor>> letters;
        for (const char* letter : {"Ж", "Б", "ш", "д", "я"}) {
            letters.push_back(Drawn(font, letter));
            int ink = 0;
            for (const Tk::TColor c : letters.back())
                ink += !(c == Tk::clWhite);
            EXPECT_GT(ink, 8) << font.Name << ": nothing drawn for " << letter;
        }
        for (std::size_t i = 0; i < letters.size(); ++i)
            for (std::size_t j = i + 1; j < letters.size(); ++j)
                EXPECT_FALSE(letters[i] == letters[j])
                    << font.Name << " draws letters " << i << " and " << j << " alike";
    }
}

Tk::TFont Named(Tk::TFont font, const std::string& name) {
    font.Name = name;
    return font;
}

// Each window's font is drawn in the face it names where that is installed, else in its
// first stand-in that is, else as a face that no system has: a face given by a wrong name
// would silently be another one.
TEST(Fonts, EveryWindowFontIsDrawnInItsFirstInstalledStandIn) {
    for (const Tk::TFont& font : WindowFonts()) {
        const TestData::TStandIns* standIns = nullptr;
        for (const TestData::TStandIns& each : TestData::Fonts())
            if (each.Name == font.Name)
                standIns = &each;
        ASSERT_NE(standIns, nullptr) << font.Name << ": a face with no known stand-ins";
        const std::string& text = standIns->Text;
        const auto fallback = Drawn(Named(font, "No Such Face"), text);
        // The named face in lowercase is that face itself (families match regardless of
        // case), without the stand-ins the program keeps for its exact name.
        std::string lower = font.Name;
        for (char& c : lower)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        std::string face = font.Name;
        auto expected = Drawn(Named(font, lower), text);
        for (std::size_t i = 0; expected == fallback && i < standIns->Families.size(); ++i) {
            face = standIns->Families[i];
            expected = Drawn(Named(font, face), text);
        }
        if (expected == fallback)
            face = "no installed face";
        EXPECT_TRUE(Drawn(font, text) == expected) << font.Name << " is not drawn in " << face;
    }
}

} // namespace
