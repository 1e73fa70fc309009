// The window tests share one application object, as the program does.
#include "toolkit/Application.h"
#include "ui/Fonts.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Tk::TApplication::SetFontStandIns(Ui::FontStandIns());
    if (!GTEST_FLAG_GET(list_tests)) // listing needs no windows
        Tk::Application().Initialize();
    const int result = RUN_ALL_TESTS();
    Tk::Application().Shutdown();
    return result;
}
