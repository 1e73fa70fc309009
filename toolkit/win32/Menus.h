// A form's menu bar: owner-drawn items, so that the bar and its drop-downs show icons.
#pragma once

#include "toolkit/win32/Win32.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tk::Win32Backend {

class TMenuBar {
  public:
    // Menu commands start above the ids keyboard navigation sends (IDOK, IDCANCEL).
    static constexpr UINT FirstCommand = 100;

    TMenuBar() = default;
    TMenuBar(const TMenuBar&) = delete;
    TMenuBar& operator=(const TMenuBar&) = delete;
    ~TMenuBar();
    // The bar for the entries, in the menu font of the window's density; null for none. The
    // bar made before goes.
    HMENU Make(const std::vector<Native::TMenuEntry>& entries, int dpi);
    HMENU Handle() const { return FMenu; }

    static bool Measure(MEASUREITEMSTRUCT& measure);
    static bool Draw(const DRAWITEMSTRUCT& draw);

  private:
    // What an owner-drawn item shows.
    struct TItem {
        int Command = 0;
        std::wstring Caption;
        std::wstring Shortcut;
        std::optional<TBitmap> Picture;
        int IconSize = 16; // the menu's largest picture: at the form's scale
        int Dpi = 96;
        bool OnBar = false;
        bool HasItems = false;
    };
    void Clear();
    HMENU FMenu = nullptr;
    std::vector<std::unique_ptr<TItem>> FItems;
};

} // namespace Tk::Win32Backend
