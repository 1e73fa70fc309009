// The controls' peers on Qt: push buttons, labels, static text, the rich-text box and the
// picture. Made in Factory.cpp.
#pragma once

#include "Control.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/StdCtrls.h"

class QTextEdit;

namespace Tk::QtBackend {

class TButtonPeer : public TWidgetPeer {
  public:
    TButtonPeer(TButton& button, QWidget* parent);
    void SetText(const std::string& caption) override;
};

// Text painted straight onto the client area, where the layout puts it.
class TLabelPeer : public TWidgetPeer {
  public:
    TLabelPeer(const TLabel& label, QWidget* parent);
    void SetText(const std::string&) override { FWidget->update(); }
};

class TStaticTextPeer : public TWidgetPeer {
  public:
    explicit TStaticTextPeer(QWidget* parent);
    void SetText(const std::string& caption) override;
    void SetAlignment(TAlignment alignment) override;
};

class TRichEditPeer : public TWidgetPeer {
  public:
    TRichEditPeer(TRichEdit& edit, QWidget* parent);
    void Refresh() override;
    void SetText(const std::string& text) override;
    void SetColor(TColor color) override;
    int SelectAll() override;

  private:
    QTextEdit* Box() const;
    TRichEdit& FEdit;
};

// A see-through widget over the canvas, there only to be read.
class TPaintBoxPeer : public TWidgetPeer {
  public:
    explicit TPaintBoxPeer(QWidget* parent);
};

} // namespace Tk::QtBackend
