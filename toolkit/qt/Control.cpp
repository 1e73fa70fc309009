/*
 * Keeps a control's state in its QWidget: the setters write straight through and no copy is held
 * here. SetFont and SetColor share the widget's palette, each changing different roles in a copy
 * and setting it back, so neither undoes the other. PressKey and TypeText both go through SendKey,
 * whose events are handled before the call returns.
 */
#include "toolkit/qt/Control.h"
#include "toolkit/qt/Application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace Tk::QtBackend {

TQtControl::TQtControl(QWidget* widget, const Native::TControlState& state, bool textBox)
    : FWidget(widget), FTextBox(textBox) {
    // Named with the class because a derived part does not exist yet: an override could not be
    // reached from here.
    TQtControl::SetFont(state.Font);
    TQtControl::SetBounds(state.Bounds);
    TQtControl::SetEnabled(state.Enabled);
}

void TQtControl::Finish(const Native::TControlState& state) {
    // Called from a derived constructor, these reach that class's own overrides, if it has them.
    SetAccessibleName(state.AccessibleName);
    SetVisible(state.Visible);
}

TQtControl::~TQtControl() {
    // Must run before the parent widget goes: a Qt parent deletes its children, and this pointer
    // would not be cleared.
    delete FWidget;
}

void TQtControl::SetBounds(const TRect& bounds) {
    // Qt wants a size, not edges: Left 10 and Right 110 give a width of 100.
    FWidget->setGeometry(bounds.Left, bounds.Top, bounds.Right - bounds.Left,
                         bounds.Bottom - bounds.Top);
}

void TQtControl::SetVisible(bool visible) {
    FWidget->setVisible(visible);
}

// The focus has been handed on before: Qt finds no focused widget to hand on.
void TQtControl::SetEnabled(bool enabled) {
    FWidget->setEnabled(enabled);
}

// A palette of its own only where the text's colour differs from the system's: most
// controls keep sharing the application's.
void TQtControl::SetFont(const TFont& font) {
    FWidget->setFont(Font(font));
    const QColor colour = Colour(font.Color);
    QPalette palette = FWidget->palette();
    bool changed = false;
    // Labels, buttons and text boxes draw their text with different roles, so all three are set.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            if (palette.color(group, role) != colour) {
                palette.setColor(group, role, colour);
                changed = true;
            }
    // Text boxes keep their colour while disabled; buttons grey out as usual.
    if (FTextBox && palette.color(QPalette::Disabled, QPalette::Text) != colour) {
        palette.setColor(QPalette::Disabled, QPalette::Text, colour);
        changed = true;
    }
    if (changed)
        FWidget->setPalette(palette);
    FWidget->update();
}

void TQtControl::SetColor(TColor color) {
    QPalette palette = FWidget->palette();
    palette.setColor(QPalette::Window, Colour(color));
    palette.setColor(QPalette::Base, Colour(color));
    FWidget->setPalette(palette);
    // Without this a plain child widget lets its parent show through and the Window colour goes
    // unseen.
    FWidget->setAutoFillBackground(true);
}

void TQtControl::SetAccessibleName(const std::string& name) {
    FWidget->setAccessibleName(Text(name));
}

void TQtControl::Invalidate() {
    FWidget->update();
}

void TQtControl::SetFocus() {
    FWidget->setFocus(Qt::OtherFocusReason);
}

// Styles show the focus ring of a focus moved from the keyboard.
void TQtControl::PassFocus() {
    FWidget->setFocus(Qt::TabFocusReason);
}

bool TQtControl::Focused() const {
    // False while another window is active, even if this widget will regain the focus with its
    // own.
    return FWidget->hasFocus();
}

void SendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text,
             bool repeat) {
    // Handling the press may delete the widget, for instance by closing its form; the pointer then
    // turns null and the release is skipped.
    QPointer<QWidget> target = widget;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text, repeat);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text, repeat);
    QApplication::sendEvent(target, &press);
    if (target)
        QApplication::sendEvent(target, &release);
}

void TQtControl::PressKey(TKey key, bool repeat) {
    const QString text = key == TKey::Space ? " " : key == TKey::Enter ? "\r" : "";
    SendKey(FWidget, QtKey(key), Qt::NoModifier, text, repeat);
}

void TQtControl::TypeText(const std::string& utf8) {
    // Key code 0 leaves the text to carry the character: "é", two bytes in UTF-8, is one QChar and
    // so one press and release.
    for (const QChar c : Text(utf8))
        SendKey(FWidget, 0, Qt::NoModifier, QString(c), false);
}

} // namespace Tk::QtBackend
