// What every control does alike: its state lives here, its native control only shows it.
#include "toolkit/Control.h"
#include "toolkit/Forms.h"
#include "toolkit/native/Native.h"

#include <algorithm>

namespace Tk {

TControl::TControl(TForm& owner) : FOwner(owner), FFont(owner.Font()) {
    owner.Register(*this);
}

TControl::~TControl() {
    FOwner.Unregister(*this);
}

// Made as it is, in one go: each change after is one more call to the platform (under Wine,
// to its server), and a form has dozens of controls to make before it can show.
void TControl::CreatePeer(Native::TFormPeer& form) {
    const Native::TControlState state = State();
    FSentBounds = state.Bounds;
    FSentFont = state.Font;
    FSentName = state.AccessibleName;
    FPeer = MakePeer(form, state);
}

Native::TControlState TControl::State() const {
    Native::TControlState state;
    state.Bounds = ShownBounds();
    state.Font = ShownFont();
    state.Visible = FVisible;
    state.Enabled = FEnabled;
    state.AccessibleName = AccessibleName();
    return state;
}

TRect TControl::ShownBounds() const {
    return FOwner.Scale()({Left(), Top(), Left() + Width(), Top() + Height()});
}

TFont TControl::ShownFont() const {
    return FOwner.Scale()(FFont);
}

void TControl::SendBounds() {
    if (!FPeer)
        return;
    const TRect bounds = ShownBounds();
    if (bounds != FSentBounds) {
        FSentBounds = bounds;
        FPeer->SetBounds(bounds);
    }
    SendOwnLayout();
}

// The native control's font and bounds, at its form's scale, where they differ.
void TControl::SendLayout() {
    const TFont font = ShownFont();
    if (font != FSentFont) {
        FSentFont = font;
        FPeer->SetFont(font);
    }
    SendBounds();
}

void TControl::Rescaled() {
    if (FPeer)
        SendLayout();
}

void TControl::DestroyPeer() {
    FPeer.reset();
}

Native::TControlPeer& TControl::PeerNeeded() {
    FOwner.HandleNeeded();
    return *FPeer;
}

// Each setter sends the native control only a value that differs from what it has: under
// Wine every call is a round trip to its server, and a form has dozens of controls.
void TControl::SetBounds(int left, int top, int width, int height) {
    const TRect bounds{left, top, left + width, top + height};
    if (bounds == FBounds)
        return;
    FBounds = bounds;
    SendBounds();
}

void TControl::SetVisible(bool visible) {
    if (visible == FVisible)
        return;
    if (!visible)
        PassFocusOn();
    FVisible = visible;
    if (FPeer)
        FPeer->SetVisible(visible);
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == FEnabled)
        return;
    if (!enabled)
        PassFocusOn();
    FEnabled = enabled;
    if (FPeer)
        FPeer->SetEnabled(enabled);
}

void TControl::SetFont(const TFont& font) {
    if (font == FFont)
        return;
    FFont = font;
    if (FPeer)
        SendLayout();
}

void TControl::SetAccessibleName(const std::string& name) {
    FAccessibleName = name;
    SendAccessibleName();
}

std::string TControl::AccessibleName() const {
    return FAccessibleName.empty() ? CaptionText() : FAccessibleName;
}

void TControl::CaptionChanged() {
    if (FAccessibleName.empty())
        SendAccessibleName();
}

void TControl::SendAccessibleName() {
    if (!FPeer)
        return;
    std::string name = AccessibleName();
    if (name == FSentName)
        return;
    FSentName = std::move(name);
    FPeer->SetAccessibleName(FSentName);
}

// Native controls take the focus in the order they are made, which is the list's order.
void TControl::SetTabOrder(int position) {
    auto& list = FOwner.FControls;
    std::erase(list, this);
    const auto at = std::clamp(position, 0, int(list.size()));
    list.insert(list.begin() + at, this);
}

// Where no other control can take it, the platform keeps the keyboard with the form.
void TControl::PassFocusOn() {
    if (!Focused())
        return;
    const auto& list = FOwner.FControls;
    const auto at = std::size_t(std::find(list.begin(), list.end(), this) - list.begin());
    for (std::size_t step = 1; step < list.size(); ++step) {
        TControl* next = list[(at + step) % list.size()];
        if (next->FPeer && next->FVisible && next->FEnabled && next->TakesFocus()) {
            next->FPeer->PassFocus();
            return;
        }
    }
}

void TControl::SetFocus() {
    PeerNeeded().SetFocus();
}

bool TControl::Focused() const {
    return FPeer && FPeer->Focused();
}

void TControl::Invalidate() {
    if (FPeer)
        FPeer->Invalidate();
}

void TControl::PressKey(TKey key, bool repeat) {
    PeerNeeded().PressKey(key, repeat);
}

void TControl::TypeText(const std::string& utf8) {
    PeerNeeded().TypeText(utf8);
}

} // namespace Tk
