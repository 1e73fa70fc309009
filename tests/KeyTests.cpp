// Keys by name through the backend's own event path, and Ctrl shortcuts on any layout.
#include "toolkit/Application.h"
#include "toolkit/Forms.h"
#include "toolkit/Menus.h"
#include "toolkit/StdCtrls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tk;

// Each named key goes out as the backend's native key and comes back through the backend's
// key map: a map that has lost a key, or holds one in another's place, names it wrong here.
TEST(Keys, EveryNamedKeyComesBackAsItselfThroughTheBackend) {
    TForm form;
    TButton button(form);
    button.SetBounds(10, 10, 40, 20);
    std::vector<TKeyEvent> seen;
    form.OnKeyPress = [&](TObject*, const TKeyEvent& key) {
        seen.push_back(key);
        return true; // kept by the form: no click, no focus move, no menu
    };
    form.Show();
    Application().ProcessMessages();
    button.SetFocus();
    for (const TKeyInfo& info : Keys) {
        if (info.Key == TKey::None)
            continue;
        SCOPED_TRACE(std::string(info.Name));
        seen.clear();
        button.PressKey(info.Key);
        Application().ProcessMessages();
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front().Key, info.Key);
        EXPECT_FALSE(seen.front().Ctrl);
    }
    form.Hide();
}

struct TShortCutCase {
    const char* What;
    TKeyEvent Key;
    const char* Chosen; // the item's caption; "" for none
};

// The menu of the game's shortcuts, with Ctrl+Y and Ctrl+Z beside them: on a German layout
// Z and Y change places, and the typed letter wins over the key's place.
TEST(Keys, CtrlShortcutsMatchTheTypedLetterOrElseTheKeysPlace) {
    TMenuItem root("", -1);
    std::string chosen;
    auto add = [&](const char* caption, TShortCut shortCut) {
        auto item = std::make_unique<TMenuItem>(caption, -1,
                                                [&chosen, caption](TObject*) { chosen = caption; });
        item->AddShortCut(shortCut);
        root.Add(std::move(item));
    };
    add("new", {TKey::None, U'n', true});
    add("quit", {TKey::None, U'q', true});
    add("help", {TKey::F1});
    add("y", {TKey::None, U'y', true});
    add("z", {TKey::None, U'z', true});
    const TShortCutCase cases[] = {
        {"US layout", {TKey::None, U'n', U'n', true}, "new"},
        {"Russian layout: the key of N", {TKey::None, U'т', U'n', true}, "new"},
        {"Russian layout: the key of Q", {TKey::None, U'й', U'q', true}, "quit"},
        {"place unknown, letter typed", {TKey::None, U'Q', 0, true}, "quit"},
        {"German layout: Z at Y's place", {TKey::None, U'z', U'y', true}, "z"},
        {"German layout: Y at Z's place", {TKey::None, U'y', U'z', true}, "y"},
        {"without Ctrl the letter is typed", {TKey::None, U'т', U'n', false}, ""},
        {"without Ctrl, Latin", {TKey::None, U'n', U'n', false}, ""},
        {"Ctrl with a letter of no shortcut", {TKey::None, U'ф', U'a', true}, ""},
        {"F1", {TKey::F1, 0, 0, false}, "help"},
        {"Ctrl+F1 is not F1", {TKey::F1, 0, 0, true}, ""},
        {"Alt is not Ctrl", {TKey::None, U'n', U'n', false, true}, ""},
        {"Alt with the key of Q, Russian layout", {TKey::None, U'й', U'q', false, true}, ""},
        {"Alt+F1 is not F1", {TKey::F1, 0, 0, false, true}, ""},
    };
    for (const TShortCutCase& c : cases) {
        SCOPED_TRACE(c.What);
        chosen.clear();
        if (TMenuItem* item = root.FindShortCut(c.Key))
            item->Click();
        EXPECT_EQ(chosen, c.Chosen);
    }
}

TEST(Keys, ShortcutsAreShownByTheKeysNames) {
    EXPECT_EQ((TShortCut{TKey::F2}.Text()), "F2");
    EXPECT_EQ((TShortCut{TKey::F10}.Text()), "F10");
    EXPECT_EQ((TShortCut{TKey::Escape}.Text()), "Esc");
    EXPECT_EQ((TShortCut{TKey::Down}.Text()), "Down");
    EXPECT_EQ((TShortCut{TKey::None, U'n', true}.Text()), "Ctrl+N");
}

} // namespace
