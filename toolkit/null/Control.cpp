// What every control in memory does alike: state kept, the focus while it can take it, and
// keys handed to the form, as a window system's event path hands them on.
#include "toolkit/null/Null.h"

namespace Tk::NullBackend {

namespace {

// The length of the UTF-8 sequence a byte leads; 0 for a byte that leads none.
int SequenceLength(unsigned char lead) {
    return lead < 0x80             ? 1
           : (lead & 0xE0) == 0xC0 ? 2
           : (lead & 0xF0) == 0xE0 ? 3
           : (lead & 0xF8) == 0xF0 ? 4
                                   : 0;
}

// The code points of UTF-8 text; a broken sequence is dropped.
std::u32string CodePoints(const std::string& utf8) {
    std::u32string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = SequenceLength(lead);
        bool whole = length > 0 && i + std::size_t(length) <= utf8.size();
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + std::size_t(k)]);
            whole = (next & 0xC0) == 0x80;
            c = c << 6 | (next & 0x3F);
        }
        if (whole)
            text.push_back(c);
        i += whole ? std::size_t(length) : 1;
    }
    return text;
}

} // namespace

TNullControl::TNullControl(Native::TFormPeer& form, const Native::TControlState& state)
    : FForm(static_cast<TNullForm&>(form)), FBounds(state.Bounds), FFont(state.Font),
      FText(state.Text), FName(state.AccessibleName), FColor(state.Color),
      FAlignment(state.Alignment), FOrigin(state.TextOrigin), FVisible(state.Visible),
      FEnabled(state.Enabled), FTabStop(state.TabStop) {
    FForm.Add(*this);
}

TNullControl::~TNullControl() {
    FForm.Remove(*this);
}

// The platform-free half hands the focus on before it disables or hides the focused control;
// where no other control could take it, the form keeps the keys and no control has them.
void TNullControl::SetVisible(bool visible) {
    FVisible = visible;
    if (!visible && Focused())
        FForm.Focus(nullptr);
}

void TNullControl::SetEnabled(bool enabled) {
    FEnabled = enabled;
    if (!enabled && Focused())
        FForm.Focus(nullptr);
}

// Refused by a control that cannot take it, as the platforms refuse it.
void TNullControl::SetFocus() {
    if (CanFocus())
        FForm.Focus(this);
}

bool TNullControl::Focused() const {
    return FForm.Focused() == this;
}

// The key goes out as the bytes the platform knows it by and comes back through its key map,
// so that the map is proved whole; then the form has it.
void TNullControl::PressKey(TKey key, bool repeat) {
    Native::TKeyPress press;
    press.Key.Key = KeyOfSequence(KeySequence(key));
    press.Repeat = repeat;
    Native::Events::KeyPressed(FForm.Form(), press);
}

// Each character typed is a key press of its own.
void TNullControl::TypeText(const std::string& utf8) {
    for (const char32_t c : CodePoints(utf8)) {
        Native::TKeyPress press;
        press.Key.Char = c;
        Native::Events::KeyPressed(FForm.Form(), press);
    }
}

} // namespace Tk::NullBackend
