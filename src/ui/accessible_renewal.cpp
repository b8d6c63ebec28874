// Drops the accessible objects Qt keeps for a window, so that Qt makes new ones when asked.
#include "ui/accessible_renewal.h"

#include <QAccessible>
#include <QWidget>

namespace emk {

void renewAccessibleObjects(QWidget* window)
{
    // Without a screen reader no object is ever asked for.
    if (!QAccessible::isActive())
        return;
    // Qt offers no look at the objects it keeps without making the missing ones; a few
    // dozen made and dropped at an opening cost nothing a pupil notices.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets << window;
    for (QWidget* widget : widgets)
        if (QAccessibleInterface* object = QAccessible::queryAccessibleInterface(widget))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(object));
}

} // namespace emk
