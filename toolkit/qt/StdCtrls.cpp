// Push buttons, static text and the rich-text box on Qt's own widgets.
#include "toolkit/StdCtrls.h"
#include "Accessibility.h"
#include "Control.h"
#include "toolkit/ExtCtrls.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTextEdit>

namespace Tk {

namespace {

using QtBackend::Text;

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

class TButtonPeer : public QtBackend::TWidgetPeer {
  public:
    TButtonPeer(TButton& button, QWidget* parent) : TWidgetPeer(new QPushButton(parent)) {
        auto* widget = static_cast<QPushButton*>(FWidget);
        widget->setStyle(ButtonStyle());
        widget->setFocusPolicy(Qt::StrongFocus);
        widget->setAutoDefault(true); // Enter presses the focused button as Space does
        QObject::connect(widget, &QPushButton::clicked,
                         [&button] { Native::Events::Clicked(button); });
    }
    void SetText(const std::string& caption) override {
        static_cast<QPushButton*>(FWidget)->setText(Text(caption));
    }
};

class TStaticTextPeer : public QtBackend::TWidgetPeer {
  public:
    explicit TStaticTextPeer(QWidget* parent) : TWidgetPeer(new QLabel(parent)) {
        auto* label = static_cast<QLabel*>(FWidget);
        label->setFocusPolicy(Qt::NoFocus);
        label->setTextFormat(Qt::PlainText);
    }
    void SetText(const std::string& caption) override {
        static_cast<QLabel*>(FWidget)->setText(Text(caption));
    }
    void SetAlignment(TAlignment alignment) override {
        const Qt::Alignment horizontal = alignment == TAlignment::Center         ? Qt::AlignHCenter
                                         : alignment == TAlignment::RightJustify ? Qt::AlignRight
                                                                                 : Qt::AlignLeft;
        static_cast<QLabel*>(FWidget)->setAlignment(horizontal | Qt::AlignTop);
    }
};

class TRichEditPeer : public QtBackend::TWidgetPeer {
  public:
    TRichEditPeer(TRichEdit& edit, QWidget* parent)
        : TWidgetPeer(new QTextEdit(parent)), FEdit(edit) {
        FTextBox = true;
        QTextEdit* box = Box();
        box->setAcceptRichText(false);
        box->setLineWrapMode(QTextEdit::NoWrap);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->document()->setDocumentMargin(1);
        QObject::connect(box, &QTextEdit::textChanged, [this] {
            Native::Events::TextEdited(FEdit, QtBackend::Utf8(Box()->toPlainText()));
        });
    }
    void Refresh() override {
        QTextEdit* box = Box();
        box->setReadOnly(FEdit.ReadOnly());
        box->setTextInteractionFlags(FEdit.ReadOnly() ? Qt::NoTextInteraction
                                                      : Qt::TextEditorInteraction);
        box->setFocusPolicy(FEdit.TabStop() ? Qt::StrongFocus : Qt::NoFocus);
    }
    void SetText(const std::string& text) override { Box()->setPlainText(Text(text)); }
    void SetColor(TColor color) override {
        TWidgetPeer::SetColor(color);
        QPalette palette = Box()->viewport()->palette();
        palette.setColor(QPalette::Base, QtBackend::Colour(color));
        palette.setColor(QPalette::Window, QtBackend::Colour(color));
        Box()->viewport()->setPalette(palette);
        Box()->viewport()->setAutoFillBackground(true);
    }
    int SelectAll() override {
        QtBackend::SendKey(Box(), Qt::Key_A, Qt::ControlModifier, "a", false);
        return int(Box()->textCursor().selectedText().size());
    }

  private:
    QTextEdit* Box() const { return static_cast<QTextEdit*>(FWidget); }
    TRichEdit& FEdit;
};

// A see-through widget over the canvas, there only to be read.
class TPaintBoxPeer : public QtBackend::TWidgetPeer {
  public:
    explicit TPaintBoxPeer(QWidget* parent) : TWidgetPeer(new QWidget(parent)) {
        FWidget->setAttribute(Qt::WA_TransparentForMouseEvents);
        FWidget->setFocusPolicy(Qt::NoFocus);
        QtBackend::SetRole(*FWidget, QtBackend::TRole::Picture);
    }
};

} // namespace

std::unique_ptr<Native::TControlPeer> Native::MakePaintBoxPeer(TPaintBox&, TFormPeer& form) {
    return std::make_unique<TPaintBoxPeer>(QtBackend::ClientOf(form));
}

std::unique_ptr<Native::TControlPeer> Native::MakeButtonPeer(TButton& button, TFormPeer& form) {
    return std::make_unique<TButtonPeer>(button, QtBackend::ClientOf(form));
}

std::unique_ptr<Native::TControlPeer> Native::MakeStaticTextPeer(TStaticText&, TFormPeer& form) {
    return std::make_unique<TStaticTextPeer>(QtBackend::ClientOf(form));
}

std::unique_ptr<Native::TControlPeer> Native::MakeRichEditPeer(TRichEdit& edit, TFormPeer& form) {
    return std::make_unique<TRichEditPeer>(edit, QtBackend::ClientOf(form));
}

} // namespace Tk
