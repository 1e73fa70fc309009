// Qt's code of each key of the list, and a key event as the press it stands for.
#include "toolkit/qt/Application.h"

#include <QKeyEvent>

#include <array>
#include <string_view>

namespace Tk::QtBackend {

// Qt's code for each key of the list, in its order.
constexpr std::array<TNativeKey<int>, KeyCount - 1> QtKeys{{
    {TKey::Space, Qt::Key_Space},
    {TKey::Enter, Qt::Key_Return}, // and the keypad's Key_Enter
    {TKey::Tab, Qt::Key_Tab},
    {TKey::Backspace, Qt::Key_Backspace},
    {TKey::Delete, Qt::Key_Delete},
    {TKey::Escape, Qt::Key_Escape},
    {TKey::F1, Qt::Key_F1},
    {TKey::F2, Qt::Key_F2},
    {TKey::F10, Qt::Key_F10},
    {TKey::Left, Qt::Key_Left},
    {TKey::Right, Qt::Key_Right},
    {TKey::Up, Qt::Key_Up},
    {TKey::Down, Qt::Key_Down},
}};
static_assert(FollowsKeyList(QtKeys));

int QtKey(TKey key) {
    return CodeOfKey(QtKeys, key, 0);
}

namespace {

TKey KeyOf(int key) {
    return KeyOfCode(QtKeys, key == Qt::Key_Enter ? int(Qt::Key_Return) : key);
}

// The key's place from its X keycode (an evdev code plus 8, as xkb numbers them, on X11
// and Wayland alike): the letter or digit a US layout types there.
char32_t PlaceOf(quint32 keycode) {
    static constexpr std::string_view Rows[] = {"1234567890", "qwertyuiop", "asdfghjkl", "zxcvbnm"};
    static constexpr quint32 RowStarts[] = {10, 24, 38, 52};
    for (std::size_t row = 0; row < std::size(Rows); ++row)
        if (keycode >= RowStarts[row] && keycode < RowStarts[row] + Rows[row].size())
            return char32_t(Rows[row][keycode - RowStarts[row]]);
    return 0;
}

} // namespace

Native::TKeyPress PressOf(const QKeyEvent& event) {
    Native::TKeyPress press;
    press.Repeat = event.isAutoRepeat();
    // AltGr is a modifier of its own here (a level shift), told as neither.
    SetModifiers(press.Key, event.modifiers() & Qt::ControlModifier,
                 event.modifiers() & (Qt::AltModifier | Qt::MetaModifier));
    press.Key.Key = KeyOf(event.key());
    press.Key.Code = PlaceOf(event.nativeScanCode());
    // With Ctrl the text is a control character: the key's letter as the layout names it
    // stands for the character.
    const QChar named = event.key() < 0x10000 ? QChar(char16_t(event.key())) : QChar();
    if (press.Key.Ctrl && named.isLetterOrNumber())
        press.Key.Char = named.toLower().unicode();
    else if (press.Key.Key == TKey::None && !event.text().isEmpty() && event.text()[0] > ' ')
        press.Key.Char = event.text().toUcs4().value(0);
    return press;
}

} // namespace Tk::QtBackend
