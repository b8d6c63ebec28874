// One accessibility factory for the program's classes whose role a screen reader must know.
#include "ui/accessible_roles.h"

#include "ui/about_window.h"
#include "ui/level_bar.h"
#include "ui/picture_box.h"
#include "ui/puzzle_window.h"
#include "ui/spoken_announcement.h"
#include "ui/vessel_picture.h"

#include <QAccessibleWidget>

namespace emk {
namespace {

struct ClassRole {
    const QMetaObject* type;
    QAccessible::Role role;
};

// Qt asks for the most derived class first, so a vessel's drawing, a picture box too, is the
// vessel's own interface before it could be a plain graphic. Without a role of their own Qt
// would make each window and picture a "filler", which screen readers pass over.
const ClassRole kRoles[] = {
    {&PuzzleWindow::staticMetaObject, QAccessible::Window},
    {&AboutWindow::staticMetaObject, QAccessible::Dialog},
    {&PictureBox::staticMetaObject, QAccessible::Graphic},
    {&LevelBarWidget::staticMetaObject, QAccessible::Graphic},
    {&SpokenAnnouncement::staticMetaObject, QAccessible::Notification},
};

QAccessibleInterface* roleFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    for (const ClassRole& entry : kRoles)
        if (className == QLatin1String(entry.type->className()))
            return new QAccessibleWidget(static_cast<QWidget*>(object), entry.role);
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    static const bool installed = [] {
        installVesselAccessibility();
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    (void)installed;
}

} // namespace emk
