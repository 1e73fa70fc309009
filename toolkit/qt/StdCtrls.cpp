// Push buttons, labels, static text, the rich-text box and the picture on Qt's widgets.
#include "StdCtrls.h"
#include "Accessibility.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTextEdit>

namespace Tk::QtBackend {

namespace {

// Buttons as the system draws them, with a focus ring that stands out: a solid two-pixel
// frame in the highlight colour instead of the style's faint one.
class TButtonStyle : public QProxyStyle {
  public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_PushButton || !(option->state & State_HasFocus))
            return;
        painter->save();
        painter->setPen(QPen(option->palette.color(QPalette::Highlight), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
};

QStyle* ButtonStyle() {
    static auto* style = new TButtonStyle; // lives as long as the program's buttons
    return style;
}

class TLabelWidget : public QWidget {
  public:
    TLabelWidget(const TLabel& label, QWidget* parent) : QWidget(parent), FLabel(label) {
        setFocusPolicy(Qt::NoFocus);
        SetRole(*this, TRole::Label);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Colour(FLabel.Color()));
        painter.setFont(font());
        painter.setPen(Colour(FLabel.Font().Color));
        const TLabel::TTextOrigin origin = FLabel.TextOrigin();
        painter.drawText(origin.X, origin.Baseline, Text(FLabel.Caption()));
    }

  private:
    const TLabel& FLabel;
};

} // namespace

TQtButton::TQtButton(TButton& button, QWidget* parent) : TQtControl(new QPushButton(parent)) {
    auto* widget = static_cast<QPushButton*>(FWidget);
    widget->setStyle(ButtonStyle());
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->setAutoDefault(true); // drawn as before; Enter and Space reach the form first
    QObject::connect(widget, &QPushButton::clicked, [&button] { Native::Events::Clicked(button); });
}

void TQtButton::SetText(const std::string& caption) {
    static_cast<QPushButton*>(FWidget)->setText(Text(caption));
}

TQtLabel::TQtLabel(const TLabel& label, QWidget* parent)
    : TQtControl(new TLabelWidget(label, parent)) {}

TQtStaticText::TQtStaticText(QWidget* parent) : TQtControl(new QLabel(parent)) {
    auto* label = static_cast<QLabel*>(FWidget);
    label->setFocusPolicy(Qt::NoFocus);
    label->setTextFormat(Qt::PlainText);
}

void TQtStaticText::SetText(const std::string& caption) {
    static_cast<QLabel*>(FWidget)->setText(Text(caption));
}

void TQtStaticText::SetAlignment(TAlignment alignment) {
    const Qt::Alignment horizontal = alignment == TAlignment::Center         ? Qt::AlignHCenter
                                     : alignment == TAlignment::RightJustify ? Qt::AlignRight
                                                                             : Qt::AlignLeft;
    static_cast<QLabel*>(FWidget)->setAlignment(horizontal | Qt::AlignTop);
}

TQtRichEdit::TQtRichEdit(TRichEdit& edit, QWidget* parent)
    : TQtControl(new QTextEdit(parent)), FEdit(edit) {
    FTextBox = true;
    QTextEdit* box = Box();
    box->setAcceptRichText(false);
    box->setLineWrapMode(QTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->document()->setDocumentMargin(1);
    QObject::connect(box, &QTextEdit::textChanged,
                     [this] { Native::Events::TextEdited(FEdit, Utf8(Box()->toPlainText())); });
}

QTextEdit* TQtRichEdit::Box() const {
    return static_cast<QTextEdit*>(FWidget);
}

void TQtRichEdit::Refresh() {
    QTextEdit* box = Box();
    box->setReadOnly(FEdit.ReadOnly());
    box->setTextInteractionFlags(FEdit.ReadOnly() ? Qt::NoTextInteraction
                                                  : Qt::TextEditorInteraction);
    box->setFocusPolicy(FEdit.TabStop() ? Qt::StrongFocus : Qt::NoFocus);
}

void TQtRichEdit::SetText(const std::string& text) {
    Box()->setPlainText(Text(text));
}

void TQtRichEdit::SetColor(TColor color) {
    TQtControl::SetColor(color);
    QPalette palette = Box()->viewport()->palette();
    palette.setColor(QPalette::Base, Colour(color));
    palette.setColor(QPalette::Window, Colour(color));
    Box()->viewport()->setPalette(palette);
    Box()->viewport()->setAutoFillBackground(true);
}

int TQtRichEdit::SelectAll() {
    SendKey(Box(), Qt::Key_A, Qt::ControlModifier, "a", false);
    return int(Box()->textCursor().selectedText().size());
}

TQtPaintBox::TQtPaintBox(QWidget* parent) : TQtControl(new QWidget(parent)) {
    FWidget->setAttribute(Qt::WA_TransparentForMouseEvents);
    FWidget->setFocusPolicy(Qt::NoFocus);
    SetRole(*FWidget, TRole::Picture);
}

} // namespace Tk::QtBackend
