// A form's native window on Win32: a top-level window owned by the application window,
// whose client area shows the form's surface beneath the child controls. What it was sent
// the system keeps (caption, frame, stacking, opacity, client size): it is asked, not copied.
#pragma once

#include "toolkit/win32/Menus.h"
#include "toolkit/win32/Win32.h"

namespace Tk::Win32Backend {

class TWin32Form : public Native::TFormPeer {
  public:
    TWin32Form(TForm& form, const Native::TFormState& state);
    ~TWin32Form() override;
    static TWin32Form* Of(HWND hwnd);
    HWND Hwnd() const { return FHwnd; }
    TForm& Form() const { return FForm; }

    void SetCaption(const std::string& caption) override;
    void SetSizeable(bool sizeable) override;
    void SetStayOnTop(bool onTop) override;
    void SetOpacity(int alpha) override;
    void SetIcon(const TBitmap& icon) override;
    void SetMenu(const std::vector<Native::TMenuEntry>& entries, int dpi) override;
    int Dpi() const override;
    void SetClientSize(int width, int height) override;
    TRect Frame() const override;
    bool FrameExtents(TRect& extents) const override;
    void MoveFrameTo(int left, int top) override;
    void Show() override;
    void Hide() override;
    bool Visible() const override;
    void Activate() override;
    bool Active() const override;
    void OpenMenu() override;
    bool StaysOnTop() const override;
    void InvalidateSurface(const TRect& area) override;
    void Repaint() override;
    TBitmap Snapshot() const override;

  private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    LRESULT Handle(UINT message, WPARAM w, LPARAM l);
    void Paint();
    void Sized(WPARAM kind, int width, int height);
    // The client area's size again, after the frame or the menu bar changed.
    void KeepClientSize(const RECT& client);
    TForm& FForm;
    HWND FHwnd = nullptr;
    TMenuBar FMenu;
    HICON FIcon = nullptr;
    SIZE FOuter{};        // the outer size last asked for, which the system may not cut
    int FDpi = 96;        // the screen's, as the system last told it
    bool FSizing = false; // our own resize under way, not the user's
};

} // namespace Tk::Win32Backend
