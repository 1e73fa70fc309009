// The window class library where a fault would show in the game.
#include "toolkit/Application.h"
#include "toolkit/ButtonGrid.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/Forms.h"
#include "toolkit/Menus.h"
#include "toolkit/StdCtrls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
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

// A hidden focused control hands the focus on as a disabled one does, past controls that take
// none, round from the start of the tab order.
TEST(Toolkit, HidingTheFocusedControlPassesTheFocusOnRoundTheTabOrder) {
    TForm form;
    TButton first(form);
    TLabel label(form);
    TRichEdit box(form);
    TButton second(form), last(form);
    box.SetTabStop(false);
    for (TControl* c : std::initializer_list<TControl*>{&first, &label, &box, &second, &last})
        c->SetBounds(0, 0, 20, 20);
    form.Show();
    form.SetFocus();
    Application().ProcessMessages();
    last.SetFocus();
    ASSERT_TRUE(last.Focused());
    last.SetVisible(false);
    EXPECT_TRUE(first.Focused());
    first.SetVisible(false);
    EXPECT_TRUE(second.Focused()); // the label and the box out of the tab order skipped
    form.Hide();
}

// A finger on a grid of two rows of two cells, 26 px each from (43, 10), with a 20 px button
// in the middle of each but the last: every point of a cell is its button's, in the gaps and
// the outer margin too; the button under the finger when it lifts is the one clicked.
class ButtonGridPlay : public testing::Test {
  protected:
    ButtonGridPlay() {
        for (int i = 0; i < 3; ++i) {
            grid.Place(buttons[i], i % 2, i / 2, 20, 20);
            buttons[i].OnClick = [this, i](TObject*) { clicked += char('a' + i); };
        }
    }
    // The button a point belongs to, as a letter ('-' for none).
    char At(int x, int y) const {
        const TButton* b = grid.ButtonAt(x, y);
        return b ? char('a' + (b - buttons)) : '-';
    }
    TForm form;
    TButtonGrid grid{form, {43, 10, 2, 2, 26, 26}};
    TButton buttons[3]{TButton(form), TButton(form), TButton(form)};
    std::string clicked;
};

TEST_F(ButtonGridPlay, EveryPointOfACellBelongsToItsButton) {
    EXPECT_EQ(buttons[1].Left(), 72); // 43 + 26 + 3
    EXPECT_EQ(buttons[2].Top(), 39);  // 10 + 26 + 3
    const struct {
        int X, Y;
        char Button;
    } points[] = {
        {56, 23, 'a'}, {66, 23, 'a'}, {68, 23, 'a'}, {69, 23, 'b'}, {71, 23, 'b'}, // across a gap
        {56, 35, 'a'}, {56, 36, 'c'}, {43, 10, 'a'}, {94, 35, 'b'}, {68, 36, 'c'}, // corners
        {42, 23, '-'}, {95, 23, '-'}, {56, 9, '-'},  {56, 62, '-'}, {80, 50, '-'}, // off, empty
    };
    for (const auto& p : points)
        EXPECT_EQ(At(p.X, p.Y), p.Button) << p.X << ", " << p.Y;
    buttons[2].SetVisible(false);
    EXPECT_EQ(At(56, 50), '-');
}

TEST_F(ButtonGridPlay, TheButtonUnderTheLiftedFingerIsClicked) {
    const struct {
        std::vector<std::pair<TFinger, std::pair<int, int>>> Moves;
        std::string Clicked;
    } cases[] = {
        {{{TFinger::Down, {67, 23}}, {TFinger::Lifted, {67, 23}}}, "a"}, // tap in a gap
        {{{TFinger::Down, {56, 23}}, {TFinger::Moved, {80, 23}}, {TFinger::Lifted, {80, 23}}},
         "b"}, // slid over
        {{{TFinger::Down, {56, 23}}, {TFinger::Moved, {56, 80}}, {TFinger::Lifted, {56, 80}}},
         ""}, // slid off
        {{{TFinger::Down, {56, 23}},
          {TFinger::Moved, {20, 23}},
          {TFinger::Moved, {56, 50}},
          {TFinger::Lifted, {56, 50}}},
         "c"},                                                             // and back
        {{{TFinger::Down, {56, 23}}, {TFinger::Cancelled, {56, 23}}}, ""}, // taken away
        {{{TFinger::Moved, {56, 23}}, {TFinger::Lifted, {56, 23}}}, ""},   // never down
        {{{TFinger::Down, {80, 50}}, {TFinger::Lifted, {80, 50}}}, ""},    // empty cell
    };
    for (const auto& c : cases) {
        clicked.clear();
        for (const auto& [finger, point] : c.Moves)
            grid.Touch(finger, point.first, point.second);
        EXPECT_EQ(clicked, c.Clicked) << c.Clicked;
        EXPECT_EQ(grid.Previewed(), nullptr);
    }
}

TEST_F(ButtonGridPlay, TheButtonUnderTheFingerIsShownWhileItIsDown) {
    buttons[1].SetEnabled(false);
    grid.Touch(TFinger::Down, 56, 23);
    EXPECT_EQ(grid.Previewed(), &buttons[0]);
    grid.Touch(TFinger::Moved, 70, 23);
    EXPECT_EQ(grid.Previewed(), &buttons[1]); // shown, though it cannot be pressed
    grid.Touch(TFinger::Moved, 70, 70);
    EXPECT_EQ(grid.Previewed(), nullptr);
    grid.Touch(TFinger::Moved, 70, 20);
    grid.Touch(TFinger::Lifted, 70, 20);
    EXPECT_EQ(clicked, "");
    EXPECT_EQ(grid.Previewed(), nullptr);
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

// Escape closes a form that asks for it, from the focused control and after the form's own
// handler; other forms and other keys leave it open.
TEST(Toolkit, EscapeClosesOnlyAFormThatAsksForIt) {
    struct TCase {
        bool CloseOnEscape;
        TKey Key;
        bool HandlerTakesIt;
        bool ClosedAfter;
    };
    for (const TCase c :
         {TCase{true, TKey::Escape, false, true}, TCase{true, TKey::Enter, false, false},
          TCase{true, TKey::Escape, true, false}, TCase{false, TKey::Escape, false, false}}) {
        TForm form;
        TButton button(form);
        button.SetBounds(10, 10, 50, 20);
        form.SetHideOnClose(true);
        form.SetCloseOnEscape(c.CloseOnEscape);
        form.OnKeyPress = [&](TObject*, const TKeyEvent&) { return c.HandlerTakesIt; };
        form.Show();
        button.PressKey(c.Key);
        EXPECT_EQ(form.Visible(), !c.ClosedAfter)
            << int(c.Key) << c.CloseOnEscape << c.HandlerTakesIt;
        form.Hide();
    }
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

// A label shows the caption, background and alignment it was last given, whether they came
// before its window was made or after; one without a colour of its own takes its form's.
TEST(Toolkit, LabelShowsWhatItWasLastGivenBeforeOrAfterItsWindowWasMade) {
    for (const bool after : {false, true}) {
        SCOPED_TRACE(after ? "given after the window was made" : "given before");
        TForm form;
        form.SetClientSize(200, 100);
        TLabel own(form), plain(form);
        for (TLabel* label : {&own, &plain}) {
            label->SetAutoSize(false);
            label->SetCaption("W");
        }
        own.SetBounds(10, 10, 180, 30);
        plain.SetBounds(10, 60, 180, 30);
        const auto give = [&] {
            own.SetCaption("WWW");
            own.SetColor(clSkyBlue);
            own.SetAlignment(TAlignment::RightJustify);
            plain.SetCaption("WWW");
            form.SetColor(clWhite);
        };
        if (!after)
            give();
        form.Show();
        Application().ProcessMessages();
        if (after) {
            give();
            Application().ProcessMessages();
        }
        const TBitmap shown = form.Snapshot();
        // The ink's left and right ends within the label's box, and its background's colour.
        const auto look = [&shown](const TLabel& label, TColor background) {
            int first = 1000, last = -1;
            for (int y = label.Top(); y < label.Top() + label.Height(); ++y)
                for (int x = label.Left(); x < label.Left() + label.Width(); ++x)
                    if (!(shown.At(x, y) == background)) {
                        first = std::min(first, x - label.Left());
                        last = std::max(last, x - label.Left());
                    }
            return std::pair{first, last};
        };
        const auto [ownFirst, ownLast] = look(own, clSkyBlue);
        const auto [plainFirst, plainLast] = look(plain, clWhite);
        EXPECT_GT(ownFirst, 90) << "the right-justified caption, on its own colour, from "
                                << ownFirst << " to " << ownLast;
        EXPECT_GT(ownLast, ownFirst + 10);
        EXPECT_LT(plainLast, 90) << "the caption on the form's colour, from " << plainFirst
                                 << " to " << plainLast;
        EXPECT_GT(plainLast, plainFirst + 10);
        form.Hide();
    }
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
