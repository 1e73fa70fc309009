// A form's native window on Qt: a main window whose central widget is the client area,
// painted from the form's surface beneath the controls.
#pragma once

#include "toolkit/qt/Qt.h"

#include <QDeadlineTimer>
#include <QMainWindow>
#include <QPoint>
#include <QWidget>

namespace Tk::QtBackend {

// Shows the form's pixels and is the parent on which the controls' widgets are placed.
class TClientArea : public QWidget {
  public:
    TClientArea(const TSurface& surface, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Not owned, and must outlive the widget. It is read at each paint, so after changing the
    // pixels an update request is enough.
    const TSurface& FSurface;
};

class TQtForm : public QMainWindow, public Native::TFormPeer {
  public:
    TQtForm(TForm& form, const Native::TFormState& state);

    TForm& Form() const { return FForm; }
    TClientArea* Client() const { return FClient; }

    void SetCaption(const std::string& caption) override;
    void SetSizeable(bool sizeable) override;
    void SetStayOnTop(bool onTop) override;
    void SetOpacity(int alpha) override;
    void SetIcon(const TBitmap& icon) override;
    void SetMenu(const std::vector<Native::TMenuEntry>& entries, int dpi) override;
    int UnitDpi() const override;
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

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void CheckFrame();
    void KeepPlace();
    int BarHeight() const;
    TForm& FForm;
    TClientArea* FClient;
    QMargins FMargins;
    // Where the form last placed the frame, held for a moment after: a window manager that
    // maps the window late may still apply the position it was first given.
    QPoint FPlace;
    QDeadlineTimer FPlaceHeld;
    QSize FClientSize;
    bool FSizeable = false;
};

} // namespace Tk::QtBackend
