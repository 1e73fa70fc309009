/*
 * Turns Qt key events into the toolkit's presses and offers them to a form before Qt handles them.
 * TApplication::notify sees the events the application delivers, picks key presses bound for a
 * widget inside a TFormWindow, and has PressOf translate them. A press the form uses stops there;
 * otherwise the event goes on to Qt unchanged.
 */
#include "Application.h"
#include "Form.h"

#include <QKeyEvent>

namespace Tk::QtBackend {

namespace {

TKey KeyOf(int key) {
    switch (key) {
    case Qt::Key_Space:
        return TKey::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TKey::Enter;
    case Qt::Key_Escape:
        return TKey::Escape;
    case Qt::Key_F1:
        return TKey::F1;
    case Qt::Key_F2:
        return TKey::F2;
    case Qt::Key_F10:
        return TKey::F10;
    case Qt::Key_Left:
        return TKey::Left;
    case Qt::Key_Right:
        return TKey::Right;
    case Qt::Key_Up:
        return TKey::Up;
    case Qt::Key_Down:
        return TKey::Down;
    }
    return TKey::None;
}

Native::TKeyPress PressOf(const QKeyEvent& event) {
    Native::TKeyPress press;
    press.Repeat = event.isAutoRepeat();
    press.Key.Ctrl = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    press.Key.Key = KeyOf(event.key());
    // With Ctrl, Alt or Meta held the text may be a control character, so the letter comes from
    // the key code: Ctrl+C gives 'a' + 2, which is 'c', with or without Shift.
    if (press.Key.Ctrl && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        press.Key.Char = char32_t(U'a' + (event.key() - Qt::Key_A));
    else if (press.Key.Key == TKey::None && !event.text().isEmpty() && event.text()[0] > ' ')
        press.Key.Char = event.text().toUcs4().value(0);
    return press;
}

} // namespace

// Keys reach the form before the widget they are sent to, once per press.
bool TApplication::notify(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::KeyPress && receiver->isWidgetType()) {
        auto* window = dynamic_cast<TFormWindow*>(static_cast<QWidget*>(receiver)->window());
        if (window &&
            Native::Events::KeyPressed(window->Form(), PressOf(*static_cast<QKeyEvent*>(event))))
            return true;
    }
    return QApplication::notify(receiver, event);
}

} // namespace Tk::QtBackend
