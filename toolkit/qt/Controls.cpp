// The common control behaviour on Qt: every control is a child widget of a client area.
#include "Native.h"
#include "toolkit/Control.h"
#include "toolkit/Forms.h"

#include <QApplication>
#include <QKeyEvent>

namespace Tk {

QWidget* ClientOf(TForm& form) {
    return form.Handle().Client;
}

// The handle must already hold its widget, which the body uses at once. The explicit show() is
// needed because Qt keeps a child added to a visible parent hidden until it is shown.
TControl::TControl(TForm& owner, std::unique_ptr<TControlHandle> handle)
    : FOwner(owner), FHandle(std::move(handle)) {
    SetFont(owner.Font());
    FHandle->Widget->show();
}

TControl::~TControl() {
    delete FHandle->Widget.data();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    FHandle->Widget->setGeometry(left, top, width, height);
}

int TControl::Left() const {
    // The position is relative to the client area, the widget's parent, and so matches what
    // SetBounds was given.
    return FHandle->Widget->x();
}
int TControl::Top() const {
    return FHandle->Widget->y();
}
int TControl::Width() const {
    return FHandle->Widget->width();
}
int TControl::Height() const {
    return FHandle->Widget->height();
}

void TControl::SetVisible(bool visible) {
    FHandle->Widget->setVisible(visible);
}
bool TControl::Visible() const {
    // Asks for the control's own setting: on a form not yet shown, isVisible() would be false even
    // for a control that nobody has hidden.
    return !FHandle->Widget->isHidden();
}

// A disabled control that had the focus hands it on to the next one in the focus order.
void TControl::SetEnabled(bool enabled) {
    FHandle->Widget->setEnabled(enabled);
}
bool TControl::Enabled() const {
    // Qt counts the parents here, so a control on a disabled parent reads as disabled even if it
    // was never disabled itself.
    return FHandle->Widget->isEnabled();
}

void TControl::SetFont(const TFont& font) {
    FFont = font;
    QWidget& widget = *FHandle->Widget;
    widget.setFont(ToQt(font));
    // Changing a copy of the current palette keeps the roles not named below, such as the
    // background, as they were.
    QPalette palette = widget.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, ToQt(font.Color));
    // Text boxes keep their colour while disabled; buttons grey out as usual.
    palette.setColor(QPalette::Disabled, QPalette::Text, ToQt(font.Color));
    widget.setPalette(palette);
    widget.update();
}

void TControl::Invalidate() {
    FHandle->Widget->update();
}

void TControl::SetFocus() {
    FHandle->Widget->setFocus(Qt::OtherFocusReason);
}
bool TControl::Focused() const {
    // True only while the window is active too, as Qt has a single focus widget for the whole
    // application.
    return FHandle->Widget->hasFocus();
}

static Qt::Key QtKey(TKey key) {
    switch (key) {
    case TKey::Space:
        return Qt::Key_Space;
    case TKey::Enter:
        // Qt::Key_Return is the main keyboard's key; Qt::Key_Enter would be the one on the keypad.
        return Qt::Key_Return;
    case TKey::Tab:
        return Qt::Key_Tab;
    case TKey::Backspace:
        return Qt::Key_Backspace;
    case TKey::Delete:
        return Qt::Key_Delete;
    }
    // The switch has no default, so a compiler that checks enum switches can report a key added to
    // TKey but not handled here.
    return Qt::Key_unknown;
}

static void SendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers,
                    const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    if (widget)
        QApplication::sendEvent(widget, &release);
}

void TControl::PressKey(TKey key) {
    const QString text = key == TKey::Space ? " " : key == TKey::Enter ? "\r" : "";
    SendKey(FHandle->Widget, QtKey(key), Qt::NoModifier, text);
}

void TControl::TypeText(const std::string& utf8) {
    // Key code 0 names no key, so the receiving widget has only the text to go by, one UTF-16 unit
    // at a time.
    for (const QChar c : ToQt(utf8))
        SendKey(FHandle->Widget, 0, Qt::NoModifier, QString(c));
}

} // namespace Tk
