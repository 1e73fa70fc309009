// The controls' peers on Qt: push buttons, labels, static text, the rich-text box and the
// picture. Made in Factory.cpp.
#pragma once

#include "toolkit/ExtCtrls.h"
#include "toolkit/StdCtrls.h"
#include "toolkit/qt/Control.h"

class QTextEdit;

namespace Tk::QtBackend {

// Drawn by the style; the form's colour around its face shows through from the client area.
class TQtButton : public TQtControl {
  public:
    TQtButton(TButton& button, QWidget* parent, const Native::TControlState& state);
    void SetText(const std::string& caption) override;
    void SetColor(TColor) override { FWidget->update(); }
};

// Text painted straight onto the client area, where the layout puts its origin: the caption,
// colours and origin it was sent.
class TQtLabel : public TQtControl {
  public:
    TQtLabel(QWidget* parent, const Native::TControlState& state);
    void SetFont(const TFont& font) override;
    void SetText(const std::string& caption) override;
    void SetColor(TColor color) override;
    void SetTextOrigin(const Native::TTextOrigin& origin) override;
};

class TQtStaticText : public TQtControl {
  public:
    TQtStaticText(QWidget* parent, const Native::TControlState& state);
    void SetText(const std::string& caption) override;
    void SetAlignment(TAlignment alignment) override;
};

class TQtRichEdit : public TQtControl {
  public:
    TQtRichEdit(TRichEdit& edit, QWidget* parent, const Native::TControlState& state);
    void SetReadOnly(bool readOnly) override;
    void SetTabStop(bool tabStop) override;
    void SetText(const std::string& text) override;
    void SetColor(TColor color) override;
    int SelectAll() override;

  private:
    QTextEdit* Box() const;
};

// A see-through widget over the canvas, there only to be read.
class TQtPaintBox : public TQtControl {
  public:
    TQtPaintBox(QWidget* parent, const Native::TControlState& state);
};

} // namespace Tk::QtBackend
