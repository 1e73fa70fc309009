// The window class library where a fault would show in the game.
#include "toolkit/Application.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/Forms.h"
#include "toolkit/Menus.h"
#include "toolkit/StdCtrls.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace Tk;

TEST(Toolkit, ClientAreaHasItsSizeBelowTheMenuBar) {
    TForm form;
    TMainMenu menu;
    menu.Add(std::make_unique<TMenuItem>("Игра", -1));
    form.SetMenu(&menu);
    form.SetClientSize(380, 443);
    form.Show();
    // Lets the events that showing the form has queued be handled before anything is measured.
    Application().ProcessMessages();
    EXPECT_EQ(form.ClientWidth(), 380);
    EXPECT_EQ(form.ClientHeight(), 443);
    EXPECT_GT(form.Height(), 443 + 10); // the menu bar sits above the client area
    const TBitmap shown = form.Snapshot();
    EXPECT_EQ(shown.Width, 380);
    EXPECT_EQ(shown.Height, 443);
}

// The bar shows the menu's entries once, however the form got them: before its window was
// made or after, again, in place of others, or none. The frame's height tells: a bar with the
// entries twice, or with more than fit, takes a second line (where bars wrap); one with none
// has no height.
TEST(Toolkit, MenuBarHoldsTheMenusEntriesOnceHoweverItIsGiven) {
    // Each call adds four entries to the bar, each with a submenu of one item, so the menu filled
    // twice below holds eight.
    const auto fill = [](TMainMenu& menu) {
        for (const char* caption : {"Игра", "Настройки", "Справка", "Выход"})
            menu.Add(std::make_unique<TMenuItem>(caption, -1))
                .Add(std::make_unique<TMenuItem>("Новая игра", -1));
    };
    TMainMenu oneLine, longer;
    fill(oneLine);
    fill(longer);
    fill(longer);
    // Gives the form one menu before its window exists and the others, in turn, after it. The
    // result is the outer height, frame and bar included; the client height is checked on the way,
    // since a bar that took its room from the client area would leave the outer height unchanged.
    const auto height = [](TMainMenu* before, std::vector<TMainMenu*> after) {
        TForm form;
        form.SetClientSize(380, 100);
        form.SetMenu(before);
        form.Show();
        for (TMainMenu* menu : after)
            form.SetMenu(menu);
        Application().ProcessMessages();
        EXPECT_EQ(form.ClientHeight(), 100);
        return form.Height();
    };
    // The two reference heights: a form without a bar and one with a single line of entries. Each
    // case below must come out equal to one of them.
    const int bare = height(nullptr, {});
    const int one = height(&oneLine, {});
    EXPECT_GT(one, bare + 10);
    EXPECT_EQ(height(nullptr, {&oneLine}), one);
    EXPECT_EQ(height(&oneLine, {&oneLine}), one);
    EXPECT_EQ(height(&oneLine, {&oneLine, &oneLine}), one);
    // Entries left over from the longer menu would show here as a second line where bars wrap.
    EXPECT_EQ(height(&longer, {&oneLine}), one);
    // Taking the menu away must give back the bar's height too.
    EXPECT_EQ(height(&oneLine, {nullptr}), bare);
}

// The form is never shown, so this covers the control's own state and handler, with no window on
// the screen.
TEST(Toolkit, DisabledButtonIgnoresClicks) {
    TForm form;
    TButton button(form);
    button.SetBounds(10, 10, 20, 20);
    int clicks = 0;
    button.OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, &button);
        ++clicks;
    };
    button.Click();
    EXPECT_EQ(clicks, 1);
    button.SetEnabled(false);
    button.Click();
    EXPECT_EQ(clicks, 1);
}

// Each handler disables its own button, so the focus has to move on while the key press is still
// being handled. The buttons share the same bounds because only their order, the order they were
// made in, decides who is next.
TEST(Toolkit, FocusedButtonIsPressedByKeyAndDisablingPassesTheFocusOn) {
    TForm form;
    TButton first(form), second(form), third(form);
    int clicks = 0;
    for (TButton* b : {&first, &second, &third}) {
        b->SetBounds(0, 0, 20, 20);
        b->OnClick = [&clicks](TObject* sender) {
            ++clicks;
            static_cast<TButton*>(sender)->SetEnabled(false);
        };
    }
    form.Show();
    form.SetFocus();
    Application().ProcessMessages();
    second.SetEnabled(false);
    first.SetFocus();
    // Fatal, unlike the checks after it: without the focus on the first button, nothing below
    // would tell anything about passing it on.
    ASSERT_TRUE(first.Focused());
    first.PressKey(TKey::Space);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(first.Enabled());
    EXPECT_TRUE(third.Focused()); // the disabled second one is skipped
    // The key goes to the button that received the focus, which shows that it can really be used
    // and is not just reported as focused.
    third.PressKey(TKey::Enter);
    EXPECT_EQ(clicks, 2);
    form.Hide();
}

// Over real time: the mean time between ticks is the interval, neither half nor double.
TEST(Toolkit, TimerFiresAtItsIntervalUntilDisabled) {
    using Clock = std::chrono::steady_clock;
    TTimer timer;
    std::vector<Clock::time_point> ticks;
    timer.OnTimer = [&](TObject* sender) {
        EXPECT_EQ(sender, &timer);
        ticks.push_back(Clock::now());
    };
    constexpr int Interval = 100;
    timer.SetInterval(Interval);
    // Room for about seven ticks of 100 ms. At least four are demanded, so a slow machine may lose
    // some and the division below still has three gaps or more to average.
    Application().ProcessMessagesFor(750);
    ASSERT_GE(ticks.size(), 4u);
    // Measured from the first tick to the last, which leaves out the time before the first. Seven
    // ticks spread over 600 ms have six gaps, so the period is 100 ms. The bounds of 90 and 140 ms
    // shut out half the interval (50) and double (200), with more room for lateness than for
    // haste.
    const double period =
        std::chrono::duration<double, std::milli>(ticks.back() - ticks.front()).count() /
        double(ticks.size() - 1);
    EXPECT_GT(period, 0.9 * Interval);
    EXPECT_LT(period, 1.4 * Interval);
    timer.SetEnabled(false);
    const std::size_t stopped = ticks.size();
    // Two whole intervals, long enough for a timer still running to tick.
    Application().ProcessMessagesFor(2 * Interval);
    EXPECT_EQ(ticks.size(), stopped);
}

// Closing here only hides the form, and since this form was not made by the application's
// CreateForm, closing it must not end the application either.
TEST(Toolkit, FormHiddenOnCloseShowsAgain) {
    TForm form;
    form.SetHideOnClose(true);
    form.Show();
    ASSERT_TRUE(form.Visible());
    form.Close();
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(Application().Terminated());
    form.Show();
    EXPECT_TRUE(form.Visible());
    form.Hide();
}

// The controls outlive the native window: Close drops the window while the form and button objects
// stay, and the next Show has to build native controls for them again.
TEST(Toolkit, FormNotHiddenOnCloseLetsItsNativeWindowGo) {
    TForm form;
    TButton button(form);
    button.SetBounds(10, 10, 20, 20);
    form.SetHideOnClose(false);
    form.Show();
    ASSERT_TRUE(form.HandleAllocated());
    form.Close();
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(form.HandleAllocated());
    EXPECT_FALSE(Application().Terminated());
    form.Show(); // made anew, with its button
    EXPECT_TRUE(form.Visible());
    int clicks = 0;
    button.OnClick = [&](TObject*) { ++clicks; };
    button.Click();
    EXPECT_EQ(clicks, 1);
    form.Hide();
}

// The width given in SetBounds acts as the least width. Six digits must push the label well past
// it (over 42), and one digit must bring it back to 14, not leave it at the widest size reached.
// The height stays as given.
TEST(Toolkit, AutoSizedLabelGrowsWithItsTextButNotBelowItsWidth) {
    TForm form;
    TLabel label(form);
    label.SetFont({"Courier", 20, true});
    label.SetBounds(345, 412, 14, 20);
    label.SetCaption("0");
    EXPECT_EQ(label.Width(), 14);
    label.SetCaption("123456");
    EXPECT_GT(label.Width(), 3 * 14);
    label.SetCaption("5");
    EXPECT_EQ(label.Width(), 14);
    EXPECT_EQ(label.Height(), 20);
}

// Both items carry the same handler, so the count tells which click ran it: the entry on the bar
// has a submenu and must leave it at 0, the item inside has none and must raise it to 1.
TEST(Toolkit, MenuItemWithASubmenuOnlyOpensIt) {
    int clicks = 0;
    auto count = [&](TObject*) { ++clicks; };
    TMainMenu menu;
    TMenuItem& bar = menu.Add(std::make_unique<TMenuItem>("Игра", 0, count));
    TMenuItem& item = bar.Add(std::make_unique<TMenuItem>("Новая игра", 1, count));
    bar.Click();
    EXPECT_EQ(clicks, 0);
    item.Click();
    EXPECT_EQ(clicks, 1);
}

} // namespace
