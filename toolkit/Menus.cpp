#include "toolkit/Menus.h"

namespace Tk {

namespace {

char32_t Lower(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c + 32 : c;
}

} // namespace

// No shortcut is chosen with Alt: Alt and a letter belong to the menu bar.
bool TShortCut::Matches(const TKeyEvent& key, TMatch match) const {
    if (key.Ctrl != Ctrl || key.Alt)
        return false;
    if (Key != TKey::None)
        return match == TMatch::Char && key.Key == Key;
    if (Char == 0)
        return false;
    // By place only with Ctrl: a layout that types other letters keeps its shortcuts.
    return match == TMatch::Char ? Lower(key.Char) == Char : Ctrl && key.Code == Char;
}

std::string TShortCut::Text() const {
    std::string text = Ctrl ? "Ctrl+" : "";
    if (Key != TKey::None)
        return text + std::string(KeyName(Key));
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

// A shortcut typed by its character wins over another one at the key's place (Ctrl+Z on a
// German layout is Ctrl+Z, not Ctrl+Y); a layout of other letters reaches them by place.
TMenuItem* TMenuItem::FindShortCut(const TKeyEvent& key) {
    if (TMenuItem* found = FindShortCut(key, TShortCut::TMatch::Char))
        return found;
    return FindShortCut(key, TShortCut::TMatch::Place);
}

TMenuItem* TMenuItem::FindShortCut(const TKeyEvent& key, TShortCut::TMatch match) {
    for (const TShortCut& shortCut : FShortCuts)
        if (shortCut.Matches(key, match))
            return this;
    for (const auto& item : FItems)
        if (TMenuItem* found = item->FindShortCut(key, match))
            return found;
    return nullptr;
}

} // namespace Tk
