// Controls on the page: buttons, labels, static text and the text box as DOM elements, so that
// the browser gives them focus, keys and accessibility.
#include "Web.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/Forms.h"
#include "toolkit/StdCtrls.h"

namespace Tk::WebBackend {

namespace {

const char* AlignName(TAlignment alignment) {
    switch (alignment) {
    case TAlignment::Center:
        return "center";
    case TAlignment::RightJustify:
        return "right";
    case TAlignment::LeftJustify:
        break;
    }
    return "left";
}

// What every control does alike.
class TControlPeer : public Native::TControlPeer {
  public:
    TControlPeer(Native::TFormPeer& form, Web::TControlKind kind) : FId(NextId()) {
        Web::CreateControl(FId, FormId(form), kind);
    }
    ~TControlPeer() override {
        Forget(FId);
        Web::DestroyControl(FId);
    }
    void SetBounds(const TRect& b) override {
        Web::ControlBounds(FId, b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top);
    }
    void SetVisible(bool visible) override { Web::ControlVisible(FId, visible); }
    void SetEnabled(bool enabled) override { Web::ControlEnabled(FId, enabled); }
    void SetFont(const TFont& font) override {
        Web::ControlFont(FId, Families(font), font.Height, font.Bold, font.Italic,
                         Word(font.Color));
    }
    void SetText(const std::string& utf8) override { Web::ControlText(FId, utf8); }
    void SetColor(TColor color) override { Web::ControlBackground(FId, std::int32_t(Word(color))); }
    void SetAlignment(TAlignment alignment) override {
        Web::ControlAlign(FId, AlignName(alignment));
    }
    void SetAccessibleName(const std::string& name) override {
        Web::ControlAccessibleName(FId, name);
    }
    void Invalidate() override {}
    void SetFocus() override { Web::ControlFocus(FId); }
    bool Focused() const override { return Web::ControlFocused(FId); }
    void Click() override {}
    void PressKey(TKey, bool) override {}
    void TypeText(const std::string&) override {}
    int SelectAll() override { return 0; }

  protected:
    const int FId;
};

class TButtonPeer : public TControlPeer {
  public:
    TButtonPeer(TButton& button, Native::TFormPeer& form)
        : TControlPeer(form, Web::TControlKind::Button) {
        Listen(FId, [&button] { Native::Events::Clicked(button); });
    }
    void Click() override { Web::ControlClick(FId); }
    // Space and Enter press a focused button, as the browser does with the keyboard.
    void PressKey(TKey key, bool repeat) override {
        if (!repeat && (key == TKey::Space || key == TKey::Enter))
            Web::ControlClick(FId);
    }
};

// Text placed where the label's layout puts its baseline, on the label's own background.
class TLabelPeer : public TControlPeer {
  public:
    TLabelPeer(TLabel& label, Native::TFormPeer& form)
        : TControlPeer(form, Web::TControlKind::Label), FLabel(label) {}
    void SetBounds(const TRect& bounds) override {
        TControlPeer::SetBounds(bounds);
        Invalidate();
    }
    void SetFont(const TFont& font) override {
        TControlPeer::SetFont(font);
        Invalidate();
    }
    void SetText(const std::string&) override { Invalidate(); }
    void Invalidate() override {
        const TLabel::TTextOrigin origin = FLabel.TextOrigin();
        const int ascent = Native::MeasureText(FLabel.Font(), FLabel.Caption()).Ascent;
        Web::LabelText(FId, FLabel.Caption(), origin.X, origin.Baseline, ascent);
        Web::ControlBackground(FId, FLabel.Transparent() ? -1 : std::int32_t(Word(FLabel.Color())));
    }

  private:
    TLabel& FLabel;
};

class TStaticTextPeer : public TControlPeer {
  public:
    TStaticTextPeer(TStaticText& text, Native::TFormPeer& form)
        : TControlPeer(form, Web::TControlKind::StaticText), FText(text) {}
    void Invalidate() override { SetColor(FText.Color()); }

  private:
    TStaticText& FText;
};

// Read-only, unselectable and out of the keyboard's way: the only way the game uses it.
class TRichEditPeer : public TControlPeer {
  public:
    TRichEditPeer(TRichEdit& edit, Native::TFormPeer& form)
        : TControlPeer(form, Web::TControlKind::Memo), FEdit(edit) {}
    void Invalidate() override { SetColor(FEdit.Color()); }
    void Refresh() override { Invalidate(); }

  private:
    TRichEdit& FEdit;
};

// A named picture over the canvas, for screen readers.
class TPaintBoxPeer : public TControlPeer {
  public:
    explicit TPaintBoxPeer(Native::TFormPeer& form)
        : TControlPeer(form, Web::TControlKind::Picture) {}
};

} // namespace

} // namespace Tk::WebBackend

namespace Tk::Native {

std::unique_ptr<TControlPeer> MakeButtonPeer(TButton& button, TFormPeer& form) {
    return std::make_unique<WebBackend::TButtonPeer>(button, form);
}
std::unique_ptr<TControlPeer> MakeLabelPeer(TLabel& label, TFormPeer& form) {
    return std::make_unique<WebBackend::TLabelPeer>(label, form);
}
std::unique_ptr<TControlPeer> MakeStaticTextPeer(TStaticText& text, TFormPeer& form) {
    return std::make_unique<WebBackend::TStaticTextPeer>(text, form);
}
std::unique_ptr<TControlPeer> MakePaintBoxPeer(TPaintBox&, TFormPeer& form) {
    return std::make_unique<WebBackend::TPaintBoxPeer>(form);
}
std::unique_ptr<TControlPeer> MakeRichEditPeer(TRichEdit& edit, TFormPeer& form) {
    return std::make_unique<WebBackend::TRichEditPeer>(edit, form);
}

} // namespace Tk::Native
