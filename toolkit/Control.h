// A child control on a form's client area: position, visibility, enabled state, font, focus.
#pragma once

#include "toolkit/Graphics.h"
#include "toolkit/Object.h"

#include <memory>
#include <string>

namespace Tk {

class TForm;
struct TControlHandle; // the backend's native control

// Keys a user can press on a focused control.
enum class TKey { Space, Enter, Tab, Backspace, Delete };

class TControl : public TObject {
  public:
    ~TControl() override;

    virtual void SetBounds(int left, int top, int width, int height);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;

    void SetVisible(bool visible);
    bool Visible() const;
    void SetEnabled(bool enabled);
    bool Enabled() const;

    // Controls start with their form's font.
    void SetFont(const TFont& font);
    const TFont& Font() const { return FFont; }

    // Paints the control again.
    void Invalidate();

    // Keyboard focus follows the order in which the controls were made.
    void SetFocus();
    bool Focused() const;

    // Input as a user gives it to this control, delivered by the platform's event path.
    void PressKey(TKey key);
    void TypeText(const std::string& utf8);

    TForm& Owner() const { return FOwner; }
    TControlHandle& Handle() const { return *FHandle; }

  protected:
    TControl(TForm& owner, std::unique_ptr<TControlHandle> handle);

  private:
    TForm& FOwner;
    std::unique_ptr<TControlHandle> FHandle;
    TFont FFont;
};

} // namespace Tk
