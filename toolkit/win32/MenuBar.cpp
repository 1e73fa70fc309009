// Menus on Win32: owner-drawn items, so that the bar and the submenus show icon and caption.
#include "Native.h"
#include "toolkit/Forms.h"
#include "toolkit/Menus.h"

#include <algorithm>

namespace Tk {

namespace {

constexpr int IconSize = 16;
constexpr int Gap = 4;

// Made on the first call and shared from then on, so callers select it but must not delete it.
HFONT MenuFont() {
    static HFONT font = [] {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        return CreateFontIndirectW(&metrics.lfMenuFont);
    }();
    return font;
}

// A null submenu makes the item a command; otherwise the item opens that submenu and takes no
// place in Commands. The form's handle owns the item's data, because the menu holds just a raw
// pointer to it.
void Append(TFormHandle& handle, HMENU menu, TMenuItem& item, const TImageList* images, bool onBar,
            HMENU submenu) {
    auto data = std::make_unique<TMenuData>();
    data->Item = &item;
    data->OnBar = onBar;
    if (const TBitmap* image = images ? images->Image(item.ImageIndex()) : nullptr)
        data->Icon = MakeIcon(*image);
    UINT_PTR id = UINT_PTR(submenu);
    if (!submenu) {
        // The size is read before the item is added, so the id less FirstCommand is its index: the
        // third command gets 100 + 2 = 102.
        id = FirstCommand + handle.Commands.size();
        handle.Commands.push_back(&item);
    }
    // For a popup the id argument carries the submenu's handle. With MF_OWNERDRAW the last
    // argument is not text but a value the system hands back as itemData.
    AppendMenuW(menu, MF_OWNERDRAW | (submenu ? MF_POPUP : 0), id,
                reinterpret_cast<LPCWSTR>(data.get()));
    handle.MenuData.push_back(std::move(data));
}

} // namespace

HMENU MakeMenuBar(TForm& form) {
    TFormHandle& handle = form.Handle();
    handle.Commands.clear();
    TMainMenu& menu = *form.Menu();
    HMENU bar = CreateMenu();
    TMenuItem& root = menu.Items();
    for (int i = 0; i < root.Count(); ++i) {
        TMenuItem& top = root.Items(i);
        HMENU sub = nullptr;
        if (top.Count() > 0) {
            sub = CreatePopupMenu();
            for (int j = 0; j < top.Count(); ++j)
                Append(handle, sub, top.Items(j), menu.Images(), false, nullptr);
        }
        // Appended after its own items, so those take the earlier ids: File with New and Open,
        // then a plain Help, gives New 100, Open 101 and Help 102.
        Append(handle, bar, top, menu.Images(), true, sub);
    }
    return bar;
}

bool MeasureMenuItem(MEASUREITEMSTRUCT& measure) {
    if (measure.CtlType != ODT_MENU || !measure.itemData)
        return false;
    const auto& data = *reinterpret_cast<const TMenuData*>(measure.itemData);
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, MenuFont());
    const std::wstring text = Wide(data.Item->Caption());
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    const int padding = data.OnBar ? Gap : 3 * Gap;
    // The icon's column is reserved even without an icon. A caption 50 wide needs 4 + 16 + 8 + 50
    // + 4 = 82 on the bar and 90 in a submenu.
    measure.itemWidth = UINT(Gap + IconSize + 2 * Gap + size.cx + padding);
    measure.itemHeight = UINT(std::max<LONG>(IconSize, size.cy) + Gap);
    return true;
}

bool DrawMenuItem(const DRAWITEMSTRUCT& draw) {
    if (draw.CtlType != ODT_MENU || !draw.itemData)
        return false;
    const auto& data = *reinterpret_cast<const TMenuData*>(draw.itemData);
    const bool lit = draw.itemState & (ODS_SELECTED | ODS_HOTLIGHT);
    FillRect(draw.hDC, &draw.rcItem, GetSysColorBrush(lit ? COLOR_HIGHLIGHT : COLOR_MENU));
    const RECT& r = draw.rcItem;
    if (data.Icon)
        DrawIconEx(draw.hDC, r.left + Gap, r.top + (r.bottom - r.top - IconSize) / 2, data.Icon,
                   IconSize, IconSize, 0, nullptr, DI_NORMAL);
    HGDIOBJ previous = SelectObject(draw.hDC, MenuFont());
    SetBkMode(draw.hDC, TRANSPARENT);
    SetTextColor(draw.hDC, GetSysColor(lit ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    RECT text = r;
    // The same 4 + 16 + 8 = 28 that MeasureMenuItem allows for; the two must change together.
    text.left += Gap + IconSize + 2 * Gap;
    const std::wstring caption = Wide(data.Item->Caption());
    DrawTextW(draw.hDC, caption.c_str(), int(caption.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    SelectObject(draw.hDC, previous);
    return true;
}

} // namespace Tk
