#include "toolkit/win32/Menus.h"
#include "toolkit/Surface.h"

#include <algorithm>
#include <map>

namespace Tk::Win32Backend {

namespace {

// Gaps a quarter of the icon's size, so that they scale with it.
int Gap(int iconSize) {
    // Whole pixels, rounded down: 16 gives 4, 18 also 4, 20 gives 5.
    return iconSize / 4;
}

// The system's menu font at the window's density: as the system has it for that density
// (Windows 10), else the system's own scaled to it. One per density, kept.
HFONT MenuFont(int dpi) {
    static std::map<int, HFONT> fonts;
    if (const auto it = fonts.find(dpi); it != fonts.end())
        return it->second;
    using TForDpi = BOOL(WINAPI*)(UINT, UINT, void*, UINT, UINT);
    static const auto forDpi = reinterpret_cast<TForDpi>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "SystemParametersInfoForDpi")));
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    // The fallback serves both a system without the function and a call that fails.
    if (!forDpi || !forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, UINT(dpi))) {
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        HDC screen = GetDC(nullptr);
        const int system = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        // The system's own metrics are for its own density: a height of -12 at 96 becomes -18 at
        // 144. MulDiv keeps the sign.
        metrics.lfMenuFont.lfHeight = MulDiv(metrics.lfMenuFont.lfHeight, dpi, system);
    }
    return fonts.emplace(dpi, CreateFontIndirectW(&metrics.lfMenuFont)).first->second;
}

SIZE TextSize(HDC dc, const std::wstring& text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
    return size;
}

// The picture at size x size on the item's background, its pixels handed straight to the
// device: no icon is made (under Wine each one is calls to its server, and the bar's are made
// before the window's first paint).
void DrawPicture(HDC dc, const TBitmap& picture, int x, int y, int size, COLORREF background) {
    const TColor behind{GetRValue(background), GetGValue(background), GetBValue(background)};
    std::vector<std::uint32_t> pixels(picture.Pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const TColor c = picture.Pixels[i];
        // SRCCOPY copies every pixel, so the transparent ones must already hold the background; a
        // lit item therefore needs the highlight colour passed in.
        pixels[i] = PixelWord(c == picture.Transparent ? behind : c);
    }
    const BITMAPINFO info = TopDownInfo(picture.Width, picture.Height);
    StretchDIBits(dc, x, y, size, size, 0, 0, picture.Width, picture.Height, pixels.data(), &info,
                  DIB_RGB_COLORS, SRCCOPY);
}

} // namespace

TMenuBar::~TMenuBar() {
    Clear();
}

void TMenuBar::Clear() {
    // The menu goes before the items its entries point to. DestroyMenu takes the drop-downs with
    // it, so they need no list of their own.
    if (FMenu)
        DestroyMenu(FMenu);
    FMenu = nullptr;
    FItems.clear();
}

HMENU TMenuBar::Make(const std::vector<Native::TMenuEntry>& entries, int dpi) {
    Clear();
    if (entries.empty())
        return nullptr;
    FMenu = CreateMenu();
    // One size for the whole menu, so that captions line up: icons 16 and 24 wide give 24, and a
    // menu without icons keeps a column of 16.
    int iconSize = 16;
    for (const Native::TMenuEntry& entry : entries)
        if (entry.Icon)
            iconSize = std::max(iconSize, entry.Icon->Width);
    HMENU drop = nullptr;
    for (const Native::TMenuEntry& entry : entries) {
        auto item = std::make_unique<TItem>();
        item->Command = entry.Command;
        item->Caption = Wide(entry.Caption);
        if (!entry.OnBar) // the bar shows captions only
            item->Shortcut = Wide(entry.Shortcut);
        if (entry.Icon)
            item->Picture = *entry.Icon;
        item->OnBar = entry.OnBar;
        item->HasItems = entry.HasItems;
        item->IconSize = iconSize;
        item->Dpi = dpi;
        // Taken before the move below empties item; the TItem itself stays at the same address
        // when FItems grows.
        const auto data = reinterpret_cast<LPCWSTR>(item.get());
        FItems.push_back(std::move(item));
        const UINT_PTR command = FirstCommand + UINT_PTR(entry.Command);
        if (entry.OnBar && entry.HasItems) {
            drop = CreatePopupMenu();
            // The drop-down is attached while still empty. Entries that follow are added through
            // the same handle, so an entry's place in the list decides which drop-down it lands
            // in.
            AppendMenuW(FMenu, MF_OWNERDRAW | MF_POPUP, UINT_PTR(drop), data);
        } else if (entry.OnBar) {
            // Ends the previous drop-down: entries off the bar that come next get no menu item,
            // though FItems still keeps them.
            drop = nullptr;
            AppendMenuW(FMenu, MF_OWNERDRAW, command, data);
        } else if (drop) {
            AppendMenuW(drop, MF_OWNERDRAW, command, data);
        }
    }
    return FMenu;
}

bool TMenuBar::Measure(MEASUREITEMSTRUCT& measure) {
    if (measure.CtlType != ODT_MENU || !measure.itemData)
        return false;
    const auto& item = *reinterpret_cast<const TItem*>(measure.itemData);
    const int size = item.IconSize, gap = Gap(size);
    HDC dc = TextDc();
    HGDIOBJ previous = SelectObject(dc, MenuFont(item.Dpi));
    const SIZE caption = TextSize(dc, item.Caption);
    const int shortcut = item.Shortcut.empty() ? 0 : 4 * gap + TextSize(dc, item.Shortcut).cx;
    SelectObject(dc, previous);
    const int padding = item.OnBar ? gap : 3 * gap;
    // With icon size 16 and gap 4, a drop-down caption 60 wide and a shortcut 40 wide need 4 + 16
    // + 8 + 60 + (16 + 40) + 12 = 156.
    measure.itemWidth = UINT(gap + size + 2 * gap + caption.cx + shortcut + padding);
    measure.itemHeight = UINT(std::max<LONG>(size, caption.cy) + gap);
    return true;
}

// Lit items are drawn on the highlight colour in its own text colour, whether the mouse or
// the keyboard chose them, so that they stay readable.
bool TMenuBar::Draw(const DRAWITEMSTRUCT& draw) {
    if (draw.CtlType != ODT_MENU || !draw.itemData)
        return false;
    const auto& item = *reinterpret_cast<const TItem*>(draw.itemData);
    const bool lit = draw.itemState & (ODS_SELECTED | ODS_HOTLIGHT);
    const int background = lit ? COLOR_HIGHLIGHT : COLOR_MENU;
    FillRect(draw.hDC, &draw.rcItem, GetSysColorBrush(background));
    const RECT& r = draw.rcItem;
    const int size = item.IconSize, gap = Gap(size);
    if (item.Picture)
        DrawPicture(draw.hDC, *item.Picture, r.left + gap, r.top + (r.bottom - r.top - size) / 2,
                    size, GetSysColor(background));
    HGDIOBJ previous = SelectObject(draw.hDC, MenuFont(item.Dpi));
    SetBkMode(draw.hDC, TRANSPARENT);
    SetTextColor(draw.hDC, GetSysColor(lit ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    RECT text = r;
    text.left += gap + size + 2 * gap;
    DrawTextW(draw.hDC, item.Caption.c_str(), int(item.Caption.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    if (!item.Shortcut.empty()) {
        // Leaves the right padding that Measure added. In a row 156 wide the caption spans 28 to
        // 88 and the shortcut 104 to 144, which keeps the four gaps between them.
        text.right -= 3 * gap;
        DrawTextW(draw.hDC, item.Shortcut.c_str(), int(item.Shortcut.size()), &text,
                  DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
    }
    // The device context is the caller's and the font is kept for later calls, so the font must
    // not stay selected.
    SelectObject(draw.hDC, previous);
    return true;
}

} // namespace Tk::Win32Backend
