// What a screen reader says at once after a press, wherever the focus is: the window's line of
// spoken news, which nothing on screen shows.
#pragma once

#include <QWidget>

namespace emk {

// A hidden child of its window with the notification role. On Qt 6.8 and later each text is an
// announcement; before, it becomes the notification's name and the notification is shown to
// the screen reader afresh, which Orca speaks as it comes.
class SpokenAnnouncement : public QWidget {
    Q_OBJECT

public:
    explicit SpokenAnnouncement(QWidget* window);

    void say(const QString& text);
    // The last text said, or the first name given.
    QString lastSaid() const { return accessibleName(); }
};

} // namespace emk
