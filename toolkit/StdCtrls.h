// Push buttons, labels, static text and the rich-text box.
#pragma once

#include "toolkit/Control.h"

#include <string>
#include <vector>

namespace Tk {

class TButton : public TControl {
  public:
    explicit TButton(TForm& owner);

    void SetCaption(const std::string& caption);
    std::string Caption() const;

    // A click as the user makes it: ignored while the button is disabled or hidden.
    void Click();

    TNotifyEvent OnClick;
};

// Painted text without a window of its own; it never takes the focus.
class TLabel : public TControl {
  public:
    explicit TLabel(TForm& owner);

    void SetBounds(int left, int top, int width, int height) override;
    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return FCaption; }
    // With auto-size the label grows to the width of its text, never below its set width.
    void SetAutoSize(bool autoSize);
    void SetTransparent(bool transparent);
    bool Transparent() const { return FTransparent; }
    void SetAlignment(TAlignment alignment);
    TAlignment Alignment() const { return FAlignment; }
    // Until given a colour of its own, an opaque label takes its form's.
    void SetColor(TColor color);
    TColor Color() const;

  private:
    void Fit();
    // The caption's width in pixels, its ink included.
    int TextWidth() const;
    std::string FCaption;
    bool FAutoSize = true;
    bool FTransparent = false;
    TAlignment FAlignment = TAlignment::LeftJustify;
    TColor FColor;
    bool FOwnColor = false;
    int FMinWidth = 0;
};

// Text on its own opaque background, of a fixed size.
class TStaticText : public TControl {
  public:
    explicit TStaticText(TForm& owner);

    void SetCaption(const std::string& caption);
    std::string Caption() const;
    void SetAlignment(TAlignment alignment);
    void SetColor(TColor color);
};

// A box of text lines; here only ever shown read-only.
class TRichEdit : public TControl {
  public:
    explicit TRichEdit(TForm& owner);

    void SetLines(const std::vector<std::string>& lines);
    std::vector<std::string> Lines() const;
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const;
    // Whether the box takes part in keyboard focus at all.
    void SetTabStop(bool tabStop);
    void SetColor(TColor color);
    // Selects all text as a user would; returns how many letters ended up selected.
    int SelectAll();
};

} // namespace Tk
