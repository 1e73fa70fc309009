// What every control's native widget does alike on Qt.
#pragma once

#include "Qt.h"

#include <QWidget>

namespace Tk::QtBackend {

// A control's widget on its form's client area, owned by the peer.
class TQtControl : public Native::TControlPeer {
  public:
    explicit TQtControl(QWidget* widget) : FWidget(widget) {}
    ~TQtControl() override;

    void SetBounds(const TRect& bounds) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetFont(const TFont& font) override;
    void SetText(const std::string&) override {}
    void SetColor(TColor color) override;
    void SetAlignment(TAlignment) override {}
    void SetAccessibleName(const std::string& name) override;
    void Invalidate() override;
    void SetFocus() override;
    void PassFocus() override;
    bool Focused() const override;
    void PressKey(TKey key, bool repeat) override;
    void TypeText(const std::string& utf8) override;
    int SelectAll() override { return 0; }

  protected:
    QWidget* FWidget;
    bool FTextBox = false; // keeps its text's colour while disabled
};

// Sends a key press and its release to the widget, through the application's event path.
void SendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text,
             bool repeat);

} // namespace Tk::QtBackend
