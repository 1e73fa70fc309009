// Forms placed on the screen: centred in its work area, and reachable where they do not fit.
#include "toolkit/Application.h"
#include "toolkit/Forms.h"
#include "toolkit/Menus.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Tk;

// A client area of the work area's size less or more these, in each direction.
struct TCase {
    const char* Name;
    int ExtraWidth, ExtraHeight;
};

TEST(Placement, CentredInsideTheWorkAreaOrFromItsTopLeftCorner) {
    const TRect work = ScreenWorkArea();
    const int workWidth = work.Right - work.Left, workHeight = work.Bottom - work.Top;
    ASSERT_GT(workWidth, 200);
    ASSERT_GT(workHeight, 200);
    const TCase cases[] = {
        {"fits", -200, -200},
        {"too wide", 100, -200},
        {"too tall", -200, 100},
        {"too large", 300, 300},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TForm form;
        TMainMenu menu;
        menu.Add(std::make_unique<TMenuItem>("Игра", -1));
        form.SetMenu(&menu);
        form.SetClientSize(workWidth + c.ExtraWidth, workHeight + c.ExtraHeight);
        form.Show();
        Application().ProcessMessagesFor(200);
        const int left = form.Left(), top = form.Top(), width = form.Width(),
                  height = form.Height();
        if (width <= workWidth) {
            EXPECT_GE(left, work.Left);
            EXPECT_LE(left + width, work.Right);
            EXPECT_LE(std::abs(left - work.Left - (work.Right - left - width)), 1); // centred
        } else {
            EXPECT_EQ(left, work.Left);
        }
        if (height <= workHeight) {
            EXPECT_GE(top, work.Top);
            EXPECT_LE(top + height, work.Bottom);
            EXPECT_LE(std::abs(top - work.Top - (work.Bottom - top - height)), 1);
        } else {
            EXPECT_EQ(top, work.Top); // the title bar on the screen
        }
    }
}

} // namespace
