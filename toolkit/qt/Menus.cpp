#include "toolkit/qt/Menus.h"
#include "toolkit/qt/Qt.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace Tk::QtBackend {

namespace {

// Items on the bar show their icon and their caption side by side (Qt's own styles show only
// the icon), on the highlight colour whenever the item is hovered, pressed or chosen by the
// keyboard, so that the highlighted text is always readable.
class TMenuBarStyle : public QProxyStyle {
  public:
    static constexpr int Gap = 4;
    // The size the menu's pictures were made at.
    static QSize IconSize(const QIcon& icon) { return icon.availableSizes().value(0); }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type != CT_MenuBarItem || !item || item->icon.isNull())
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        const QSize text = item->fontMetrics.size(Qt::TextShowMnemonic, item->text);
        const QSize icon = IconSize(item->icon);
        const QSize both(icon.width() + Gap + text.width(), std::max(icon.height(), text.height()));
        return QProxyStyle::sizeFromContents(type, option, both, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuBarItem || !item) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const bool lit = item->state & (State_Selected | State_Sunken);
        const bool enabled = item->state & State_Enabled;
        painter->fillRect(item->rect,
                          item->palette.brush(lit ? QPalette::Highlight : QPalette::Window));
        const QSize text = item->fontMetrics.size(Qt::TextShowMnemonic, item->text);
        const QSize icon = IconSize(item->icon);
        const int iconWidth = item->icon.isNull() ? 0 : icon.width() + Gap;
        const QRect area = item->rect;
        const int left = area.left() + (area.width() - iconWidth - text.width()) / 2;
        if (!item->icon.isNull())
            painter->drawPixmap(left, area.top() + (area.height() - icon.height()) / 2,
                                item->icon.pixmap(icon, enabled ? QIcon::Normal : QIcon::Disabled));
        const QRect textRect(left + iconWidth, area.top(), text.width(), area.height());
        drawItemText(painter, textRect, Qt::AlignVCenter | Qt::TextShowMnemonic, item->palette,
                     enabled, item->text, lit ? QPalette::HighlightedText : QPalette::ButtonText);
    }
};

QStyle* BarStyle() {
    static auto* style = new TMenuBarStyle; // lives as long as the program's menus
    return style;
}

QIcon IconOf(const Native::TMenuEntry& entry) {
    return entry.Icon ? Icon(*entry.Icon) : QIcon();
}

// An item named by its caption alone; its shortcut is shown beside it and told to screen
// readers as its key binding. The form itself handles the key: the action's own shortcut acts
// only inside its open menu, never beside the form's.
void SetShortcut(QAction& action, const Native::TMenuEntry& entry) {
    if (entry.Shortcut.empty())
        return;
    action.setShortcut(QKeySequence(Text(entry.Shortcut)));
    action.setShortcutContext(Qt::WidgetShortcut);
}

// A bar that never moves entries into an overflow menu: where its entries do not fit its
// width in the system font, it takes a smaller size of that font until they do.
class TFittingMenuBar : public QMenuBar {
  protected:
    void resizeEvent(QResizeEvent* event) override {
        QMenuBar::resizeEvent(event);
        Fit();
    }

  private:
    void Fit() {
        if (FFitting || width() <= 0)
            return;
        FFitting = true;
        QFont font = Resolved(QApplication::font(this));
        int size = QFontInfo(font).pixelSize();
        setFont(font);
        while (sizeHint().width() > width() && size > 6) {
            font.setPixelSize(--size);
            setFont(font);
        }
        FFitting = false;
    }
    bool FFitting = false;
};

} // namespace

QMenuBar* MakeMenuBar(TForm& form, const std::vector<Native::TMenuEntry>& entries) {
    auto* bar = new TFittingMenuBar;
    bar->setStyle(BarStyle());
    bar->setFont(Resolved(bar->font()));
    QPalette palette = QApplication::palette(); // the bar keeps the system colours
    palette.setBrush(QPalette::Window, palette.window());
    bar->setPalette(palette);
    bar->setAutoFillBackground(true);
    QMenu* drop = nullptr;
    for (const Native::TMenuEntry& entry : entries) {
        QAction* action = nullptr;
        if (entry.OnBar && entry.HasItems) {
            drop = bar->addMenu(IconOf(entry), Text(entry.Caption));
            drop->setFont(Resolved(drop->font()));
            continue;
        }
        if (entry.OnBar) {
            action = bar->addAction(Text(entry.Caption));
            action->setIcon(IconOf(entry));
        } else if (drop) {
            action = drop->addAction(IconOf(entry), Text(entry.Caption));
            SetShortcut(*action, entry);
        }
        if (action)
            QObject::connect(action, &QAction::triggered, bar, [&form, command = entry.Command] {
                Native::Events::MenuChosen(form, command);
            });
    }
    return bar;
}

} // namespace Tk::QtBackend
