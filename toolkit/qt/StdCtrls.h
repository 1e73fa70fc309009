// The controls' peers on Qt: push buttons, labels, static text, the rich-text box and the
// picture. Made in Factory.cpp.
#pragma once

#include "Control.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/StdCtrls.h"

class QTextEdit;

namespace Tk::QtBackend {

class TQtButton : public TQtControl {
  public:
    TQtButton(TButton& button, QWidget* parent);
    void SetText(const std::string& caption) override;
};

// Text painted straight onto the client area, where the layout puts it.
class TQtLabel : public TQtControl {
  public:
    TQtLabel(const TLabel& label, QWidget* parent);
    void SetText(const std::string&) override { FWidget->update(); }
};

class TQtStaticText : public TQtControl {
  public:
    explicit TQtStaticText(QWidget* parent);
    void SetText(const std::string& caption) override;
    void SetAlignment(TAlignment alignment) override;
};

class TQtRichEdit : public TQtControl {
  public:
    TQtRichEdit(TRichEdit& edit, QWidget* parent);
    void Refresh() override;
    void SetText(const std::string& text) override;
    void SetColor(TColor color) override;
    int SelectAll() override;

  private:
    QTextEdit* Box() const;
    TRichEdit& FEdit;
};

// A see-through widget over the canvas, there only to be read.
class TQtPaintBox : public TQtControl {
  public:
    explicit TQtPaintBox(QWidget* parent);
};

} // namespace Tk::QtBackend
