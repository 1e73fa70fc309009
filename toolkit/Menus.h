// A form's menu bar, its items and their icons.
#pragma once

#include "toolkit/Control.h"
#include "toolkit/Graphics.h"
#include "toolkit/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace Tk {

// Icons of one size, looked up by index.
class TImageList : public TObject {
  public:
    int Count() const { return int(FImages.size()); }
    void Add(const TBitmap& image) { FImages.push_back(image); }
    const TBitmap* Image(int index) const {
        return index >= 0 && index < Count() ? &FImages[std::size_t(index)] : nullptr;
    }

  private:
    std::vector<TBitmap> FImages;
};

// A key that chooses a menu item from anywhere on its form.
struct TShortCut {
    TKey Key = TKey::None;
    char32_t Char = 0; // with Ctrl: the Latin letter, lowercase
    bool Ctrl = false;
    // By the character the key types, or, with Ctrl, by the key's place.
    enum class TMatch { Char, Place };
    bool Matches(const TKeyEvent& key, TMatch match) const;
    // As menus show it: "F2", "Ctrl+N".
    std::string Text() const;
};

// An item on the bar or in a submenu. An item on the bar without children acts at once.
class TMenuItem : public TObject {
  public:
    TMenuItem(std::string caption, int imageIndex, TNotifyEvent onClick = {})
        : OnClick(std::move(onClick)), FCaption(std::move(caption)), FImageIndex(imageIndex) {}

    TMenuItem& Add(std::unique_ptr<TMenuItem> item);
    const std::string& Caption() const { return FCaption; }
    int ImageIndex() const { return FImageIndex; }
    int Count() const { return int(FItems.size()); }
    TMenuItem& Items(int index) const { return *FItems[std::size_t(index)]; }
    // Chooses the item as a user would.
    void Click();
    // The first shortcut is shown beside the caption; every one of them chooses the item.
    void AddShortCut(const TShortCut& shortCut) { FShortCuts.push_back(shortCut); }
    const std::vector<TShortCut>& ShortCuts() const { return FShortCuts; }
    // The item of this one's tree, itself included, that the key chooses; null for none.
    TMenuItem* FindShortCut(const TKeyEvent& key);

    TNotifyEvent OnClick;

  private:
    TMenuItem* FindShortCut(const TKeyEvent& key, TShortCut::TMatch match);
    std::string FCaption;
    int FImageIndex;
    std::vector<std::unique_ptr<TMenuItem>> FItems;
    std::vector<TShortCut> FShortCuts;
};

class TMainMenu : public TObject {
  public:
    TMenuItem& Add(std::unique_ptr<TMenuItem> item) { return FItems.Add(std::move(item)); }
    TMenuItem& Items() { return FItems; }
    void SetImages(const TImageList* images) { FImages = images; }
    const TImageList* Images() const { return FImages; }

  private:
    TMenuItem FItems{"", -1};
    const TImageList* FImages = nullptr;
};

} // namespace Tk
