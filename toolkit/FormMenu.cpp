// A form's menu: its tree flattened into the entries a backend makes its menu bar from.
#include "toolkit/Forms.h"
#include "toolkit/Menus.h"
#include "toolkit/native/Native.h"

namespace Tk {

void TForm::SetMenu(TMainMenu* menu) {
    FMenu = menu;
    SendMenu();
}

void TForm::SendMenu() {
    if (FPeer)
        FPeer->SetMenu(MenuEntries(), FScale.Dpi);
}

// The menu tree, flattened: each bar entry followed by the items of its drop-down; their
// pictures at the form's scale. The commands they choose are kept by number; entries made
// before hold pictures that are gone.
std::vector<Native::TMenuEntry> TForm::MenuEntries() {
    std::vector<Native::TMenuEntry> entries;
    FCommands.clear();
    FMenuIcons.clear();
    if (!FMenu)
        return entries;
    TMenuItem& root = FMenu->Items();
    std::size_t count = 0;
    for (int i = 0; i < root.Count(); ++i)
        count += 1 + std::size_t(root.Items(i).Count());
    FMenuIcons.reserve(count); // never moved while the entries point into it
    const TImageList* images = FMenu->Images();
    const auto add = [&](TMenuItem& item, bool onBar) {
        const int command = int(entries.size());
        FCommands.push_back(&item);
        const std::string shortCut =
            item.ShortCuts().empty() ? std::string() : item.ShortCuts().front().Text();
        const TBitmap* icon = images ? images->Image(item.ImageIndex()) : nullptr;
        if (icon && !FScale.Unit())
            icon = &FMenuIcons.emplace_back(FScale(*icon));
        entries.push_back({command, item.Caption(), shortCut, icon, onBar, item.Count() > 0});
    };
    for (int i = 0; i < root.Count(); ++i) {
        add(root.Items(i), true);
        for (int j = 0; j < root.Items(i).Count(); ++j)
            add(root.Items(i).Items(j), false);
    }
    return entries;
}

} // namespace Tk
