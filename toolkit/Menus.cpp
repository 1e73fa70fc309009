#include "toolkit/Menus.h"

namespace Tk {

bool TShortCut::Matches(const TKeyEvent& key) const {
    if (key.Ctrl != Ctrl)
        return false;
    if (Key != TKey::None)
        return key.Key == Key;
    const char32_t lower = key.Char >= U'A' && key.Char <= U'Z' ? key.Char + 32 : key.Char;
    return Char != 0 && lower == Char;
}

std::string TShortCut::Text() const {
    static const char* const Names[] = {"",   "Space", "Enter", "Tab",  "Backspace", "Del", "Esc",
                                        "F1", "F2",    "F10",   "Left", "Right",     "Up",  "Down"};
    std::string text = Ctrl ? "Ctrl+" : "";
    if (Key != TKey::None)
        return text + Names[int(Key)];
    if (Char >= U'a' && Char <= U'z')
        text += char(Char - 32);
    return text;
}

TMenuItem& TMenuItem::Add(std::unique_ptr<TMenuItem> item) {
    FItems.push_back(std::move(item));
    return *FItems.back();
}

void TMenuItem::Click() {
    // An item with a submenu only opens it.
    if (FItems.empty() && OnClick)
        OnClick(this);
}

TMenuItem* TMenuItem::FindShortCut(const TKeyEvent& key) {
    for (const TShortCut& shortCut : FShortCuts)
        if (shortCut.Matches(key))
            return this;
    for (const auto& item : FItems)
        if (TMenuItem* found = item->FindShortCut(key))
            return found;
    return nullptr;
}

} // namespace Tk
