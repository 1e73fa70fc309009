// Push buttons, static text and the rich-text box on Qt widgets.
#include "toolkit/StdCtrls.h"
#include "Native.h"
#include "toolkit/Forms.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>

namespace Tk {

QWidget* ClientOf(TForm& form);

template <class W> static W* As(const TControl& control) {
    return static_cast<W*>(control.Handle().Widget.data());
}

template <class W> static std::unique_ptr<TControlHandle> Make(TForm& owner) {
    auto handle = std::make_unique<TControlHandle>();
    handle->Widget = new W(ClientOf(owner));
    return handle;
}

static Qt::Alignment QtAlignment(TAlignment alignment) {
    switch (alignment) {
    case TAlignment::Center:
        return Qt::AlignHCenter;
    case TAlignment::RightJustify:
        return Qt::AlignRight;
    case TAlignment::LeftJustify:
        break;
    }
    return Qt::AlignLeft;
}

static void SetBackground(QWidget& widget, TColor color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ToQt(color));
    palette.setColor(QPalette::Base, ToQt(color));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

TButton::TButton(TForm& owner) : TControl(owner, Make<QPushButton>(owner)) {
    QPushButton* button = As<QPushButton>(*this);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoDefault(true); // Enter presses the focused button as Space does
    QObject::connect(button, &QPushButton::clicked, [this] {
        if (OnClick)
            OnClick(this);
    });
}

void TButton::SetCaption(const std::string& caption) {
    As<QPushButton>(*this)->setText(ToQt(caption));
}
std::string TButton::Caption() const {
    return FromQt(As<QPushButton>(*this)->text());
}

void TButton::Click() {
    QPushButton* button = As<QPushButton>(*this);
    if (button->isHidden())
        return;
    // A press and release of the left mouse button in the middle, through Qt's input path,
    // which drops both while the button is disabled.
    const QPointF centre(button->width() / 2.0, button->height() / 2.0);
    const QPointF global = button->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QApplication::sendEvent(button, &release);
}

TStaticText::TStaticText(TForm& owner) : TControl(owner, Make<QLabel>(owner)) {
    QLabel* label = As<QLabel>(*this);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
}

void TStaticText::SetCaption(const std::string& caption) {
    As<QLabel>(*this)->setText(ToQt(caption));
}
std::string TStaticText::Caption() const {
    return FromQt(As<QLabel>(*this)->text());
}
void TStaticText::SetAlignment(TAlignment alignment) {
    As<QLabel>(*this)->setAlignment(QtAlignment(alignment) | Qt::AlignTop);
}
void TStaticText::SetColor(TColor color) {
    SetBackground(*As<QLabel>(*this), color);
}

TRichEdit::TRichEdit(TForm& owner) : TControl(owner, Make<QTextEdit>(owner)) {
    QTextEdit* edit = As<QTextEdit>(*this);
    edit->setAcceptRichText(false);
    edit->setLineWrapMode(QTextEdit::NoWrap);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->document()->setDocumentMargin(1);
}

void TRichEdit::SetLines(const std::vector<std::string>& lines) {
    QStringList text;
    for (const auto& line : lines)
        text << ToQt(line);
    As<QTextEdit>(*this)->setPlainText(text.join('\n'));
}

std::vector<std::string> TRichEdit::Lines() const {
    std::vector<std::string> lines;
    for (const QString& line : As<QTextEdit>(*this)->toPlainText().split('\n'))
        lines.push_back(FromQt(line));
    return lines;
}

void TRichEdit::SetReadOnly(bool readOnly) {
    QTextEdit* edit = As<QTextEdit>(*this);
    edit->setReadOnly(readOnly);
    edit->setTextInteractionFlags(readOnly ? Qt::NoTextInteraction : Qt::TextEditorInteraction);
}

bool TRichEdit::ReadOnly() const {
    return As<QTextEdit>(*this)->isReadOnly();
}

void TRichEdit::SetTabStop(bool tabStop) {
    As<QTextEdit>(*this)->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
}

void TRichEdit::SetColor(TColor color) {
    QTextEdit* edit = As<QTextEdit>(*this);
    SetBackground(*edit->viewport(), color);
    SetBackground(*edit, color);
}

int TRichEdit::SelectAll() {
    QTextEdit* edit = As<QTextEdit>(*this);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, "a");
    QApplication::sendEvent(edit, &press);
    return int(edit->textCursor().selectedText().size());
}

} // namespace Tk
