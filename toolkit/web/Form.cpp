// Forms on the page: an in-page window with frame, caption, close box and menu bar, its client
// area showing the form's surface on a canvas beneath the controls.
#include "Web.h"
#include "toolkit/Forms.h"
#include "toolkit/Surface.h"

namespace Tk::WebBackend {

namespace {

// Keys by their number on the page, in the order of TKey.
constexpr TKey KeyOrder[] = {TKey::None,   TKey::Space,  TKey::Enter, TKey::Tab, TKey::Backspace,
                             TKey::Delete, TKey::Escape, TKey::F1,    TKey::F2,  TKey::Left,
                             TKey::Right,  TKey::Up,     TKey::Down,  TKey::F10};

class TFormPeer : public Native::TFormPeer, public TFormEvents {
  public:
    explicit TFormPeer(TForm& form) : FForm(form), FId(NextId()) {
        Web::CreateForm(FId);
        Listen(FId, this);
    }
    ~TFormPeer() override {
        Forget(FId);
        Web::DestroyForm(FId);
    }
    int Id() const { return FId; }

    void SetCaption(const std::string& caption) override { Web::FormCaption(FId, caption); }
    void SetSizeable(bool sizeable) override { Web::FormResizable(FId, sizeable); }
    void SetStayOnTop(bool onTop) override {
        FOnTop = onTop;
        Web::FormOnTop(FId, onTop);
    }
    void SetOpacity(int alpha) override { Web::FormAlpha(FId, alpha); }
    void SetIcon(const TBitmap& icon) override {
        const std::vector<std::uint32_t> words = Words(icon);
        Web::FormIcon(FId, words.data(), icon.Width, icon.Height, Word(icon.Transparent));
    }
    void SetMenu(const std::vector<Native::TMenuEntry>& entries) override;
    void SetClientSize(int width, int height) override {
        Web::FormClientSize(FId, width, height);
        Web::FormSchedulePaint(FId);
    }
    TRect Frame() const override {
        const int left = Web::FormLeft(FId), top = Web::FormTop(FId);
        return {left, top, left + Web::FormOuterWidth(FId), top + Web::FormOuterHeight(FId)};
    }
    // The frame is even on the left, right and bottom; the caption and menu bar are on top.
    bool FrameExtents(TRect& extents) const override {
        const int side = (Web::FormOuterWidth(FId) - Web::FormClientWidth(FId)) / 2;
        const int top = Web::FormOuterHeight(FId) - Web::FormClientHeight(FId) - side;
        extents = {side, top, side, side};
        return true;
    }
    void MoveFrameTo(int left, int top) override { Web::FormMove(FId, left, top); }
    void Show() override {
        Paint();
        Web::FormShow(FId);
    }
    void Hide() override { Web::FormHide(FId); }
    bool Visible() const override { return Web::FormVisible(FId); }
    void Activate() override { Web::FormFocus(FId); }
    bool Active() const override { return Web::FormActive(FId); }
    void OpenMenu() override { Web::FormOpenMenu(FId); }
    bool StaysOnTop() const override { return FOnTop; }
    void InvalidateSurface(const TRect&) override { Web::FormSchedulePaint(FId); }
    void Repaint() override { Paint(); }
    TBitmap Snapshot() const override;

    // The page's events.
    void Close() override { Native::Events::CloseRequested(FForm); }
    void Resized(int width, int height) override {
        Native::Events::Resized(FForm, width, height);
        Paint();
    }
    void Menu(int item) override { Native::Events::MenuChosen(FForm, item - 1); }
    bool Key(int flags, int character) override {
        Native::TKeyPress press;
        const int key = flags >> 2;
        press.Key.Key = key > 0 && key < int(std::size(KeyOrder)) ? KeyOrder[key] : TKey::None;
        press.Key.Char = char32_t(character);
        press.Key.Ctrl = flags & 1;
        press.Repeat = flags & 2;
        return Native::Events::KeyPressed(FForm, press);
    }
    void Paint() override {
        const TSurface& surface = Native::Events::Surface(FForm);
        Web::FormPaint(FId, surface.Bits(), surface.Width(), surface.Height());
    }

  private:
    TForm& FForm;
    const int FId;
    bool FOnTop = false;
};

// Items are numbered by their command, from 1: 0 stands for the bar.
void TFormPeer::SetMenu(const std::vector<Native::TMenuEntry>& entries) {
    Web::FormClearMenu(FId);
    int bar = 0;
    for (const Native::TMenuEntry& entry : entries) {
        const int item = entry.Command + 1;
        std::vector<std::uint32_t> icon;
        if (entry.Icon)
            icon = Words(*entry.Icon);
        Web::CreateItem(item, FId, entry.OnBar ? 0 : bar, entry.Caption,
                        entry.Icon ? icon.data() : nullptr, entry.Icon ? entry.Icon->Width : 0,
                        entry.Icon ? entry.Icon->Height : 0,
                        entry.Icon ? Word(entry.Icon->Transparent) : 0);
        if (entry.OnBar)
            bar = item;
    }
}

// The surface as the client area shows it; the controls are the page's own elements.
TBitmap TFormPeer::Snapshot() const {
    const TSurface& surface = Native::Events::Surface(FForm);
    const int width = Web::FormClientWidth(FId), height = Web::FormClientHeight(FId);
    TBitmap bitmap(width, height);
    for (int y = 0; y < height && y < surface.Height(); ++y)
        for (int x = 0; x < width && x < surface.Width(); ++x)
            bitmap.At(x, y) = surface.Pixel(x, y);
    return bitmap;
}

} // namespace

int FormId(const Native::TFormPeer& form) {
    return static_cast<const TFormPeer&>(form).Id();
}

} // namespace Tk::WebBackend

std::unique_ptr<Tk::Native::TFormPeer> Tk::Native::MakeFormPeer(TForm& form) {
    return std::make_unique<WebBackend::TFormPeer>(form);
}
