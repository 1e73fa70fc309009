// Push buttons, labels, static text and the rich-text box.
#pragma once

#include "toolkit/Control.h"

#include <optional>
#include <string>
#include <vector>

namespace Tk {

namespace Native {
struct TTextOrigin;
} // namespace Native

// A control's background: a colour of its own once given one, its form's until then.
class TOwnColor {
  public:
    void Set(TColor color) { FColor = color; }
    TColor Of(const TControl& control) const;
    // Whether the form's colour is the control's.
    bool Follows() const { return !FColor; }

  private:
    std::optional<TColor> FColor;
};

class TButton : public TControl {
  public:
    explicit TButton(TForm& owner);

    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return FCaption; }

    // A click as the user makes it: ignored while the button is disabled or hidden.
    void Click();

    TNotifyEvent OnClick;

  private:
    friend struct Native::Events;
    std::unique_ptr<Native::TControlPeer> MakePeer(Native::TFormPeer& form,
                                                   const Native::TControlState& state) override;
    Native::TControlState State() const override;
    std::string CaptionText() const override { return FCaption; }
    void FormColorChanged() override;
    // Enter and Space click the focused button.
    bool KeyPressed(const TKeyEvent& key) override;
    bool TakesFocus() const override { return true; }
    std::string FCaption;
};

// Painted text without a window of its own; it never takes the focus.
class TLabel : public TControl {
  public:
    explicit TLabel(TForm& owner);

    // With auto-size the label grows to the width of its text, never below its set width.
    int Width() const override;
    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return FCaption; }
    void SetAutoSize(bool autoSize);
    void SetAlignment(TAlignment alignment);
    TAlignment Alignment() const { return FAlignment; }
    // The background, as TOwnColor keeps it.
    void SetColor(TColor color);
    TColor Color() const;

  private:
    std::unique_ptr<Native::TControlPeer> MakePeer(Native::TFormPeer& form,
                                                   const Native::TControlState& state) override;
    Native::TControlState State() const override;
    void SendOwnLayout() override;
    void FormColorChanged() override;
    std::string CaptionText() const override { return FCaption; }
    // Where the caption's baseline starts inside the label: aligned by its advance; below
    // the font's ascent where its line fits the label, else with its ink centred, so that
    // script faces with very tall line boxes are not cut off. In the native control's pixels,
    // for its font at the form's scale.
    Native::TTextOrigin TextOrigin() const;
    // The caption's width in pixels, its ink included.
    int TextWidth() const;
    std::string FCaption;
    bool FAutoSize = true;
    TAlignment FAlignment = TAlignment::LeftJustify;
    TOwnColor FColor;
    int FSentX = 0, FSentBaseline = 0, FSentAscent = 0; // the origin the native control has
};

// Text on its own opaque background, of a fixed size.
class TStaticText : public TControl {
  public:
    explicit TStaticText(TForm& owner);

    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return FCaption; }
    void SetAlignment(TAlignment alignment);
    TAlignment Alignment() const { return FAlignment; }
    void SetColor(TColor color);
    // The background, as TOwnColor keeps it.
    TColor Color() const;

  private:
    std::unique_ptr<Native::TControlPeer> MakePeer(Native::TFormPeer& form,
                                                   const Native::TControlState& state) override;
    Native::TControlState State() const override;
    std::string CaptionText() const override { return FCaption; }
    std::string FCaption;
    void FormColorChanged() override;
    TAlignment FAlignment = TAlignment::LeftJustify;
    TOwnColor FColor;
};

// A box of text lines; here only ever shown read-only.
class TRichEdit : public TControl {
  public:
    explicit TRichEdit(TForm& owner);

    void SetLines(const std::vector<std::string>& lines);
    // The lines the box holds now, edits included.
    std::vector<std::string> Lines() const;
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const { return FReadOnly; }
    // Whether the box takes part in keyboard focus at all.
    void SetTabStop(bool tabStop);
    bool TabStop() const { return FTabStop; }
    void SetColor(TColor color);
    TColor Color() const { return FColor; }
    // A test hook: selects all text as a user would; returns how many letters ended up
    // selected.
    int SelectAll();

    // The text as a backend keeps it: lines joined by '\n'.
    static std::string Join(const std::vector<std::string>& lines);
    static std::vector<std::string> Split(const std::string& text);

  private:
    friend struct Native::Events;
    std::unique_ptr<Native::TControlPeer> MakePeer(Native::TFormPeer& form,
                                                   const Native::TControlState& state) override;
    Native::TControlState State() const override;
    bool TakesFocus() const override { return FTabStop; }
    std::vector<std::string> FLines{""};
    bool FReadOnly = false;
    bool FTabStop = true;
    TColor FColor = clWhite;
};

} // namespace Tk
