// What every control's native widget does alike on Qt.
#pragma once

#include "toolkit/qt/Qt.h"

#include <QWidget>

namespace Tk::QtBackend {

// A control's widget on its form's client area, owned by the peer, given the state every
// control has; a text box keeps its text's colour while disabled. Each kind's constructor
// sets its own part, then Finish the name and visibility: a widget's accessible interface
// takes its role from what the widget is when it is first named or shown.
class TQtControl : public Native::TControlPeer {
  public:
    TQtControl(QWidget* widget, const Native::TControlState& state, bool textBox = false);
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
    void Finish(const Native::TControlState& state);
    QWidget* FWidget;
    const bool FTextBox;
};

// Sends a key press and its release to the widget, through the application's event path.
void SendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text,
             bool repeat);

} // namespace Tk::QtBackend
