// The main window's menu shortcuts, as its menu finds them for a key press.
#include "toolkit/Menus.h"
#include "ui/Unit1.h"

#include <gtest/gtest.h>

namespace {

// A key with its character and its place (the US layout's letter there), Ctrl held or not.
Tk::TKeyEvent Key(char32_t latin, bool ctrl) {
    Tk::TKeyEvent key;
    key.Char = latin;
    key.Code = latin;
    key.Ctrl = ctrl;
    return key;
}

TEST(Shortcuts, CtrlNAndCtrlQChooseTheirItemsOnlyWithCtrl) {
    TForm1 form;
    form.FormCreate(&form);
    Tk::TMenuItem& items = form.Menu()->Items();
    EXPECT_EQ(items.FindShortCut(Key(U'n', true)), form.N5);
    EXPECT_EQ(items.FindShortCut(Key(U'q', true)), form.N4);
    // Without Ctrl the same keys are letters (т and й), typed into the game.
    EXPECT_EQ(items.FindShortCut(Key(U'n', false)), nullptr);
    EXPECT_EQ(items.FindShortCut(Key(U'q', false)), nullptr);
    EXPECT_EQ(items.FindShortCut(Key(U'x', true)), nullptr);
}

} // namespace
