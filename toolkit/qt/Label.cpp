// Labels on Qt: text painted straight onto the client area, with or without a background.
#include "Native.h"
#include "toolkit/Forms.h"
#include "toolkit/StdCtrls.h"

#include <QFontMetrics>
#include <QPainter>

namespace Tk {

QWidget* ClientOf(TForm& form);

namespace {

class TLabelWidget : public QWidget {
  public:
    TLabelWidget(const TLabel& label, QWidget* parent) : QWidget(parent), FLabel(label) {
        setFocusPolicy(Qt::NoFocus);
    }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    const TLabel& FLabel;
};

// The baseline: below the font's ascent where its line fits, else the ink is centred, so
// that script faces with very tall line boxes are not cut off.
int Baseline(const QFontMetrics& metrics, const QString& text, int height) {
    if (metrics.height() <= height)
        return metrics.ascent();
    const QRect ink = metrics.tightBoundingRect(text);
    return (height - ink.height()) / 2 - ink.top();
}

void TLabelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!FLabel.Transparent())
        painter.fillRect(rect(), ToQt(FLabel.Color()));
    const QString text = ToQt(FLabel.Caption());
    painter.setFont(font());
    painter.setPen(ToQt(FLabel.Font().Color));
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(text);
    int x = 0;
    if (FLabel.Alignment() == TAlignment::Center)
        x = (this->width() - width) / 2;
    else if (FLabel.Alignment() == TAlignment::RightJustify)
        x = this->width() - width;
    painter.drawText(x, Baseline(metrics, text, height()), text);
}

std::unique_ptr<TControlHandle> MakeLabel(const TLabel& label, TForm& owner) {
    auto handle = std::make_unique<TControlHandle>();
    handle->Widget = new TLabelWidget(label, ClientOf(owner));
    return handle;
}

} // namespace

TLabel::TLabel(TForm& owner) : TControl(owner, MakeLabel(*this, owner)) {}

int TLabel::TextWidth() const {
    // Slanted script faces reach past their advance.
    const QFontMetrics metrics(ToQt(Font()));
    const QString text = ToQt(FCaption);
    const int ink = text.isEmpty() ? 0 : metrics.boundingRect(text).right() + 2;
    return std::max(metrics.horizontalAdvance(text), ink);
}

} // namespace Tk
