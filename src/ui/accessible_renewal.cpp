// Drops the accessible objects Qt keeps for a window, so that Qt makes new ones when asked.
#include "ui/accessible_renewal.h"

#include <QAccessible>
#include <QWidget>

namespace emk {

void renewAccessibleObject(QWidget* control)
{
    // Without a screen reader no object is ever asked for.
    if (!QAccessible::isActive())
        return;
    // Qt offers no look at the objects it keeps without making the missing one; one made and
    // dropped costs nothing a pupil notices.
    if (QAccessibleInterface* object = QAccessible::queryAccessibleInterface(control))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(object));
}

void renewAccessibleObjects(QWidget* window)
{
    if (!QAccessible::isActive())
        return;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets << window;
    for (QWidget* widget : widgets)
        renewAccessibleObject(widget);
}

} // namespace emk
