/*
 * Lets screen readers tell what self-painted widgets show: SetRole stores a role as a dynamic
 * property, and the factory Qt calls for an object turns that property into an accessible
 * interface.
 */
#include "toolkit/qt/Accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace Tk::QtBackend {

namespace {

constexpr const char* RoleProperty = "tkRole";

QAccessibleInterface* Make(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(RoleProperty);
    // Null for an unmarked widget leaves it to Qt's other factories.
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(widget, role.toInt() == int(TRole::Label) ? QAccessible::StaticText
                                                                           : QAccessible::Graphic);
}

} // namespace

void SetRole(QWidget& widget, TRole role) {
    widget.setProperty(RoleProperty, int(role));
}

void InstallAccessibility() {
    QAccessible::installFactory(Make);
}

} // namespace Tk::QtBackend
