/*
 * Turns a two-level menu into a QMenuBar: a child of the root with no items of its own becomes a
 * clickable action, and one with items becomes a drop-down of actions. Captions and icons are
 * copied while building, so later changes to the menu do not reach the bar. Triggering an action
 * calls Click on the menu item it was made from, held by reference, so the items must outlive the
 * actions. A shared proxy style measures and paints bar items that have an icon. The bar is
 * returned without a parent, and the caller takes it over.
 */
#include "MenuBar.h"

#include "Native.h"
#include "toolkit/Menus.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace Tk {

namespace {

// Items on the bar show their icon and their caption side by side; Qt's own styles show
// only the icon when there is one.
class TMenuBarStyle : public QProxyStyle {
  public:
    static constexpr int Gap = 4;

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type != CT_MenuBarItem || !item || item->icon.isNull())
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        // A caption measuring 50 by 14 asks for 16 + 4 + 50 = 70 by 16. The base style gets this
        // in place of the size it was passed, and may add its own spacing.
        const QSize text = item->fontMetrics.size(Qt::TextShowMnemonic, item->text);
        const QSize both(IconSize() + Gap + text.width(), std::max(IconSize(), text.height()));
        return QProxyStyle::sizeFromContents(type, option, both, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuBarItem || !item || item->icon.isNull()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // With icon and text removed from a copy of the option, the base style paints just the
        // item's background and highlight; the content is then drawn over it.
        QStyleOptionMenuItem background = *item;
        background.icon = QIcon();
        background.text.clear();
        QProxyStyle::drawControl(element, &background, painter, widget);

        const QSize text = item->fontMetrics.size(Qt::TextShowMnemonic, item->text);
        const int width = IconSize() + Gap + text.width();
        const QRect area = item->rect;
        // Icon and caption are centred as one block: in an area 90 wide, content 70 wide starts 10
        // in, and the text 20 further on. The width must be worked out as in sizeFromContents, or
        // the block no longer fits the space reserved.
        const int left = area.left() + (area.width() - width) / 2;
        const int top = area.top() + (area.height() - IconSize()) / 2;
        const bool enabled = item->state & State_Enabled;
        painter->drawPixmap(
            left, top, item->icon.pixmap(IconSize(), enabled ? QIcon::Normal : QIcon::Disabled));
        const bool selected = item->state & (State_Selected | State_Sunken);
        const QRect textRect(left + IconSize() + Gap, area.top(), text.width(), area.height());
        drawItemText(painter, textRect, Qt::AlignVCenter | Qt::TextShowMnemonic, item->palette,
                     enabled, item->text,
                     selected ? QPalette::HighlightedText : QPalette::ButtonText);
    }

  private:
    static int IconSize() { return 16; }
};

// QWidget::setStyle does not take ownership, so one instance can serve every bar and outlive each
// of them.
QStyle* BarStyle() {
    static auto* style = new TMenuBarStyle; // lives as long as the program's menus
    return style;
}

} // namespace

// A menu without an image list, or an index for which it returns null, gives a null icon; the
// style then leaves that item to the base style.
static QIcon IconOf(const TMainMenu& menu, const TMenuItem& item) {
    const TBitmap* image = menu.Images() ? menu.Images()->Image(item.ImageIndex()) : nullptr;
    return image ? QIcon(QPixmap::fromImage(ToQt(*image))) : QIcon();
}

static void Connect(QAction* action, TMenuItem& item) {
    QObject::connect(action, &QAction::triggered, [&item] { item.Click(); });
}

QMenuBar* MakeMenuBar(TMainMenu& menu) {
    auto* bar = new QMenuBar;
    bar->setStyle(BarStyle());
    QPalette palette = QApplication::palette(); // the bar keeps the system colours
    // Setting the brush to its present value still marks the role as set explicitly, which keeps
    // the bar from inheriting its parent's window colour.
    palette.setBrush(QPalette::Window, palette.window());
    bar->setPalette(palette);
    bar->setAutoFillBackground(true);
    TMenuItem& root = menu.Items();
    for (int i = 0; i < root.Count(); ++i) {
        TMenuItem& top = root.Items(i);
        // Only childless entries are connected here; opening a drop-down does not call Click on
        // its own entry.
        if (top.Count() == 0) {
            QAction* action = bar->addAction(ToQt(top.Caption()));
            action->setIcon(IconOf(menu, top));
            Connect(action, top);
            continue;
        }
        QMenu* sub = bar->addMenu(IconOf(menu, top), ToQt(top.Caption()));
        for (int j = 0; j < top.Count(); ++j) {
            TMenuItem& item = top.Items(j);
            Connect(sub->addAction(IconOf(menu, item), ToQt(item.Caption())), item);
        }
    }
    return bar;
}

} // namespace Tk
