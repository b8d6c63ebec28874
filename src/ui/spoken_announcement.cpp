// Sends a spoken text as the screen readers of each Qt version hear it without a focus change.
#include "ui/spoken_announcement.h"

#include <QAccessible>

namespace emk {

SpokenAnnouncement::SpokenAnnouncement(QWidget* window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("spokenAnnouncement"));
    setAccessibleName(QStringLiteral("Ходов ещё не было"));
    setFocusPolicy(Qt::NoFocus);
    // Hidden for good: it is heard, never seen, and takes no place in the window.
    hide();
}

void SpokenAnnouncement::say(const QString& text)
{
    // The name carries the text where the announcement does not, and always for a reader that
    // asks later what was said.
    setAccessibleName(text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(this, text);
    QAccessible::updateAccessibility(&announcement);
#else
    QAccessibleEvent hidden(this, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

} // namespace emk
