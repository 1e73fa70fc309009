// Labels on Qt: text painted straight onto the client area, where the layout puts it.
#include "Accessibility.h"
#include "Control.h"
#include "toolkit/Forms.h"
#include "toolkit/StdCtrls.h"

#include <QPainter>

namespace Tk {

namespace {

class TLabelWidget : public QWidget {
  public:
    TLabelWidget(const TLabel& label, QWidget* parent) : QWidget(parent), FLabel(label) {
        setFocusPolicy(Qt::NoFocus);
        QtBackend::SetRole(*this, QtBackend::TRole::Label);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (!FLabel.Transparent())
            painter.fillRect(rect(), QtBackend::Colour(FLabel.Color()));
        painter.setFont(font());
        painter.setPen(QtBackend::Colour(FLabel.Font().Color));
        const TLabel::TTextOrigin origin = FLabel.TextOrigin();
        // Drawing at a point takes y as the text's baseline, not its top edge.
        painter.drawText(origin.X, origin.Baseline, QtBackend::Text(FLabel.Caption()));
    }

  private:
    // Held by reference and read afresh at every paint, so the label must outlive this widget;
    // neither its caption nor its colours are cached here.
    const TLabel& FLabel;
};

class TLabelPeer : public QtBackend::TWidgetPeer {
  public:
    TLabelPeer(const TLabel& label, QWidget* parent)
        : TWidgetPeer(new TLabelWidget(label, parent)) {}
    // The argument is ignored because painting reads FLabel.Caption(). update() only queues a
    // repaint, so the label must hold its new caption by the time that paint runs.
    void SetText(const std::string&) override { FWidget->update(); }
};

} // namespace

std::unique_ptr<Native::TControlPeer> Native::MakeLabelPeer(TLabel& label, TFormPeer& form) {
    return std::make_unique<TLabelPeer>(label, QtBackend::ClientOf(form));
}

} // namespace Tk
