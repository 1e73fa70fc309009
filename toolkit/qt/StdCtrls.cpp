// Push buttons, labels, static text, the rich-text box and the picture on Qt's widgets.
#include "toolkit/qt/StdCtrls.h"
#include "toolkit/qt/Accessibility.h"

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
    // The proxied style paints the whole button first, so the ring lies on top of it. Other
    // elements, and buttons without focus, keep that drawing untouched.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_PushButton || !(option->state & State_HasFocus))
            return;
        painter->save();
        painter->setPen(QPen(option->palette.color(QPalette::Highlight), 2));
        painter->setBrush(Qt::NoBrush);
        // A two-pixel pen is centred on the line it follows, so the rectangle is drawn one pixel
        // in to keep the ring from being clipped. For an 80 by 24 button it runs from (1, 1) to
        // (79, 23), and the stroke covers pixels 0 to 2 and 78 to 80 across.
        painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
};

// One style serves all the buttons. QWidget::setStyle takes no ownership, so destroying a button
// leaves the style in place for the others.
QStyle* ButtonStyle() {
    static auto* style = new TButtonStyle; // lives as long as the program's buttons
    return style;
}

// Paints what its peer was sent: the background, and the caption in the font's colour.
class TLabelWidget : public QWidget {
  public:
    TLabelWidget(const Native::TControlState& state, QWidget* parent)
        : QWidget(parent), Caption(Text(state.Text)), Background(Colour(state.Color)),
          Pen(Colour(state.Font.Color)), Origin(state.TextOrigin) {
        setFocusPolicy(Qt::NoFocus);
        SetRole(*this, TRole::Label);
    }
    QString Caption;
    QColor Background, Pen;
    Native::TTextOrigin Origin;

  protected:
    // This overload of drawText takes the baseline, not the top of the text, as its y. It neither
    // wraps nor aligns, so the caption sits exactly where Origin puts it, and an ampersand is
    // painted as it stands.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Background);
        painter.setFont(font());
        painter.setPen(Pen);
        painter.drawText(Origin.X, Origin.Baseline, Caption);
    }
};

} // namespace

// The click handler holds the TButton by reference, so the button must stay alive as long as the
// widget can emit clicked.
TQtButton::TQtButton(TButton& button, QWidget* parent, const Native::TControlState& state)
    : TQtControl(new QPushButton(parent), state) {
    auto* widget = static_cast<QPushButton*>(FWidget);
    widget->setStyle(ButtonStyle());
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->setAutoDefault(true); // drawn as before; Enter and Space reach the form first
    widget->setText(Text(state.Text));
    Finish(state);
    QObject::connect(widget, &QPushButton::clicked, [&button] { Native::Events::Clicked(button); });
}

void TQtButton::SetText(const std::string& caption) {
    static_cast<QPushButton*>(FWidget)->setText(Text(caption));
}

TQtLabel::TQtLabel(QWidget* parent, const Native::TControlState& state)
    : TQtControl(new TLabelWidget(state, parent), state) {
    Finish(state);
}

// A QFont carries no colour, so the font's colour is kept apart in Pen for paintEvent, and the
// base class deals with the font itself.
void TQtLabel::SetFont(const TFont& font) {
    static_cast<TLabelWidget*>(FWidget)->Pen = Colour(font.Color);
    TQtControl::SetFont(font);
}

// Caption is a plain field that Qt does not watch, so the repaint has to be asked for. update()
// only schedules it, and several changes made in a row can share one paint.
void TQtLabel::SetText(const std::string& caption) {
    static_cast<TLabelWidget*>(FWidget)->Caption = Text(caption);
    FWidget->update();
}

void TQtLabel::SetColor(TColor color) {
    static_cast<TLabelWidget*>(FWidget)->Background = Colour(color);
    FWidget->update();
}

void TQtLabel::SetTextOrigin(const Native::TTextOrigin& origin) {
    static_cast<TLabelWidget*>(FWidget)->Origin = origin;
    FWidget->update();
}

TQtStaticText::TQtStaticText(QWidget* parent, const Native::TControlState& state)
    : TQtControl(new QLabel(parent), state) {
    auto* label = static_cast<QLabel*>(FWidget);
    label->setFocusPolicy(Qt::NoFocus);
    // QLabel would otherwise guess the format and render a caption that looks like markup; as
    // plain text, "<b>" is shown literally.
    label->setTextFormat(Qt::PlainText);
    TQtStaticText::SetAlignment(state.Alignment);
    TQtControl::SetColor(state.Color);
    TQtStaticText::SetText(state.Text);
    Finish(state);
}

void TQtStaticText::SetText(const std::string& caption) {
    static_cast<QLabel*>(FWidget)->setText(Text(caption));
}

void TQtStaticText::SetAlignment(TAlignment alignment) {
    // Whatever is neither centred nor right-justified goes to the left. The top is named as well,
    // because QLabel centres its text vertically by default.
    const Qt::Alignment horizontal = alignment == TAlignment::Center         ? Qt::AlignHCenter
                                     : alignment == TAlignment::RightJustify ? Qt::AlignRight
                                                                             : Qt::AlignLeft;
    static_cast<QLabel*>(FWidget)->setAlignment(horizontal | Qt::AlignTop);
}

TQtRichEdit::TQtRichEdit(TRichEdit& edit, QWidget* parent, const Native::TControlState& state)
    : TQtControl(new QTextEdit(parent), state, true) {
    QTextEdit* box = Box();
    box->setAcceptRichText(false);
    box->setLineWrapMode(QTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->document()->setDocumentMargin(1);
    TQtRichEdit::SetReadOnly(state.ReadOnly);
    TQtRichEdit::SetTabStop(state.TabStop);
    TQtRichEdit::SetColor(state.Color);
    TQtRichEdit::SetText(state.Text);
    // Connected after the initial SetText, so filling the box from its state is not reported as an
    // edit. A later SetText does emit textChanged and reaches TextEdited too, with the box's whole
    // text rather than the change.
    QObject::connect(box, &QTextEdit::textChanged, [this, &edit] {
        Native::Events::TextEdited(edit, Utf8(Box()->toPlainText()));
    });
    Finish(state);
}

QTextEdit* TQtRichEdit::Box() const {
    return static_cast<QTextEdit*>(FWidget);
}

void TQtRichEdit::SetReadOnly(bool readOnly) {
    Box()->setReadOnly(readOnly);
    // This must follow setReadOnly, which sets interaction flags of its own and would leave a
    // read-only box selectable with the mouse.
    Box()->setTextInteractionFlags(readOnly ? Qt::NoTextInteraction : Qt::TextEditorInteraction);
}

// Without a tab stop the box refuses focus by click as well as by Tab.
void TQtRichEdit::SetTabStop(bool tabStop) {
    Box()->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
}

void TQtRichEdit::SetText(const std::string& text) {
    Box()->setPlainText(Text(text));
}

// The text is painted on the viewport, a child widget with its own palette, so colouring the box
// alone is not enough. Base and Window both get the colour, whichever role the background is
// filled from.
void TQtRichEdit::SetColor(TColor color) {
    TQtControl::SetColor(color);
    QPalette palette = Box()->viewport()->palette();
    palette.setColor(QPalette::Base, Colour(color));
    palette.setColor(QPalette::Window, Colour(color));
    Box()->viewport()->setPalette(palette);
    Box()->viewport()->setAutoFillBackground(true);
}

// Selects through the box's own Ctrl+A handling, then counts what is really selected. The count is
// in UTF-16 units with a line break as one: "ab", a break and "cd" give 5.
int TQtRichEdit::SelectAll() {
    SendKey(Box(), Qt::Key_A, Qt::ControlModifier, "a", false);
    return int(Box()->textCursor().selectedText().size());
}

TQtPaintBox::TQtPaintBox(QWidget* parent, const Native::TControlState& state)
    : TQtControl(new QWidget(parent), state) {
    // The widget lies over the canvas, so mouse events pass through it to what is beneath.
    FWidget->setAttribute(Qt::WA_TransparentForMouseEvents);
    FWidget->setFocusPolicy(Qt::NoFocus);
    SetRole(*FWidget, TRole::Picture);
    Finish(state);
}

} // namespace Tk::QtBackend
