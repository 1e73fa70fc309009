#include "toolkit/Menus.h"

namespace Tk {

TMenuItem& TMenuItem::Add(std::unique_ptr<TMenuItem> item) {
    FItems.push_back(std::move(item));
    return *FItems.back();
}

void TMenuItem::Click() {
    // An item with a submenu only opens it.
    if (FItems.empty() && OnClick)
        OnClick(this);
}

} // namespace Tk
