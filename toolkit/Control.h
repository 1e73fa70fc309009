// A child control on a form's client area: position, visibility, enabled state, font, focus.
#pragma once

#include "toolkit/Graphics.h"
#include "toolkit/KeyList.h"
#include "toolkit/Object.h"

#include <memory>
#include <string>

namespace Tk {

class TForm;
namespace Native {
class TControlPeer;
class TFormPeer;
struct Events;
struct TControlState;
} // namespace Native

class TControl : public TObject {
  public:
    ~TControl() override;

    virtual void SetBounds(int left, int top, int width, int height);
    int Left() const { return FBounds.Left; }
    int Top() const { return FBounds.Top; }
    virtual int Width() const { return FBounds.Right - FBounds.Left; }
    int Height() const { return FBounds.Bottom - FBounds.Top; }

    void SetVisible(bool visible);
    bool Visible() const { return FVisible; }
    void SetEnabled(bool enabled);
    bool Enabled() const { return FEnabled; }

    // Controls start with their form's font.
    void SetFont(const TFont& font);
    const TFont& Font() const { return FFont; }

    // What a screen reader says for the control; its caption where none is set (or the
    // name set is empty).
    void SetAccessibleName(const std::string& name);
    std::string AccessibleName() const;

    // Keyboard focus follows the tab order: by default the order the controls were made. A
    // focused control being disabled or hidden hands the focus on first, to the next one in
    // the tab order that can take it, round from the start.
    void SetTabOrder(int position);
    void SetFocus();
    bool Focused() const;

    // Paints the control again.
    void Invalidate();

    // Test hooks: input as a user gives it to this control, delivered by the platform's event
    // path. A repeat is the key's auto-repeat while held down.
    void PressKey(TKey key, bool repeat = false);
    void TypeText(const std::string& utf8);

    TForm& Owner() const { return FOwner; }

  protected:
    explicit TControl(TForm& owner);
    // The native control; null until its form's window is made.
    Native::TControlPeer* Peer() const { return FPeer.get(); }
    Native::TControlPeer& PeerNeeded();
    // What a new native control starts with: the state every control has, at the form's
    // scale; a kind adds its own.
    virtual Native::TControlState State() const;
    // The font, the bounds or the form's scale changed: a kind whose own layout follows
    // from them sends what differs of it.
    virtual void SendOwnLayout() {}
    // The bounds as the native control has them: at the form's scale, the width as shown.
    TRect ShownBounds() const;
    // The font as the native control has it: at the form's scale.
    TFont ShownFont() const;
    // Sends the bounds and the kind's own layout where they differ from those sent.
    void SendBounds();
    // The caption a control shows, which is its accessible name unless it has one set.
    virtual std::string CaptionText() const { return {}; }
    // The caption changed: its accessible name follows where it has none of its own.
    void CaptionChanged();
    // Whether the control takes the keyboard focus, when shown and enabled.
    virtual bool TakesFocus() const { return false; }
    // The form's colour changed: a control that shows it is sent it.
    virtual void FormColorChanged() { Invalidate(); }
    // A key on the form while this control has the focus; true when the control used it.
    virtual bool KeyPressed(const TKeyEvent&) { return false; }

  private:
    friend class TButtonGrid;
    friend class TForm;
    virtual std::unique_ptr<Native::TControlPeer> MakePeer(Native::TFormPeer& form,
                                                           const Native::TControlState& state) = 0;
    void CreatePeer(Native::TFormPeer& form);
    void SendAccessibleName();
    void SendLayout();
    void PassFocusOn();
    // Font, bounds and state sent again: the form's scale changed, or its faces did.
    void Rescaled();
    void DestroyPeer();

    TForm& FOwner;
    std::unique_ptr<Native::TControlPeer> FPeer;
    TRect FBounds;
    TFont FFont;
    std::string FAccessibleName;
    std::string FSentName; // the accessible name the native control has
    TRect FSentBounds;     // its bounds
    TFont FSentFont;       // its font
    bool FVisible = true;
    bool FEnabled = true;
};

} // namespace Tk
