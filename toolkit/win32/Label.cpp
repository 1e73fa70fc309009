// Labels and picture areas on Win32: windows of our own class that paint over the form's
// surface, so that their text stands on the form's drawing.
#include "Win32.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/StdCtrls.h"

namespace Tk::Win32Backend {

namespace {

// A window painted by its peer; clicks go through it to the form beneath.
class TPaintedWindow : public TChildWindow {
  public:
    TPaintedWindow(Native::TFormPeer& form, const TControl& control)
        : TChildWindow(form, control, WindowClass(L"TkPainted", Proc, 0), 0),
          FSurface(SurfaceOf(form)) {}
    virtual void Paint(HDC dc, const RECT& area) = 0;

  protected:
    // The form's surface beneath the window.
    void PaintSurface(HDC dc, const RECT& area) {
        RECT bounds;
        GetWindowRect(FHwnd, &bounds);
        MapWindowPoints(HWND_DESKTOP, FForm, reinterpret_cast<POINT*>(&bounds), 2);
        const RECT under{bounds.left + area.left, bounds.top + area.top, bounds.left + area.right,
                         bounds.top + area.bottom};
        ShowSurface(dc, FSurface, under, area.left, area.top);
    }
    const TSurface& FSurface;

  private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
        switch (message) {
        case WM_PAINT:
            if (auto* window = static_cast<TPaintedWindow*>(TChildWindow::Of(hwnd))) {
                PAINTSTRUCT paint;
                HDC dc = BeginPaint(hwnd, &paint);
                RECT client;
                GetClientRect(hwnd, &client);
                window->Paint(dc, client);
                EndPaint(hwnd, &paint);
                return 0;
            }
            break;
        case WM_ERASEBKGND:
            return 1;
        case WM_NCHITTEST:
            return HTTRANSPARENT;
        }
        return DefWindowProcW(hwnd, message, w, l);
    }
};

// The window's text is what screen readers read: the caption, or the name given instead.
class TLabelPeer : public TPaintedWindow {
  public:
    TLabelPeer(const TLabel& label, Native::TFormPeer& form)
        : TPaintedWindow(form, label), FLabel(label) {}
    void SetText(const std::string&) override { Invalidate(); }
    void SetAccessibleName(const std::string& name) override { TChildWindow::SetText(name); }
    void Paint(HDC dc, const RECT& area) override {
        if (FLabel.Transparent())
            PaintSurface(dc, area);
        else
            FillRect(dc, &area, BrushHandle(FLabel.Color()));
        const std::wstring text = Wide(FLabel.Caption());
        const HGDIOBJ previous = SelectObject(dc, FontHandle(FFont)); // at the form's scale
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, ToWin(FLabel.Font().Color));
        SetTextAlign(dc, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
        const TLabel::TTextOrigin origin = FLabel.TextOrigin();
        TextOutW(dc, origin.X, origin.Baseline, text.c_str(), int(text.size()));
        SelectObject(dc, previous);
    }

  private:
    const TLabel& FLabel;
};

// Shows the form's drawing as it is; named for screen readers by its window text.
class TPaintBoxPeer : public TPaintedWindow {
  public:
    using TPaintedWindow::TPaintedWindow;
    void SetAccessibleName(const std::string& name) override { TChildWindow::SetText(name); }
    void Paint(HDC dc, const RECT& area) override { PaintSurface(dc, area); }
};

} // namespace

} // namespace Tk::Win32Backend

std::unique_ptr<Tk::Native::TControlPeer> Tk::Native::MakeLabelPeer(TLabel& label,
                                                                    TFormPeer& form) {
    return std::make_unique<Win32Backend::TLabelPeer>(label, form);
}

std::unique_ptr<Tk::Native::TControlPeer> Tk::Native::MakePaintBoxPeer(TPaintBox& box,
                                                                       TFormPeer& form) {
    return std::make_unique<Win32Backend::TPaintBoxPeer>(form, box);
}
