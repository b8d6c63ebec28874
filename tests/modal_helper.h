// Runs checks inside a window's nested modal loop, the way a pupil meets it, and always closes it.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace emk::test {

// The program's windows that are open besides the main menu and the given one.
inline QList<QWidget*> otherOpenWindows(const QWidget* besides = nullptr)
{
    QList<QWidget*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != besides && w->objectName() != QLatin1String("Form1"))
            open << w;
    return open;
}

// open() starts the modal show (a click on the main menu); inside(window) runs in the nested
// loop; every window but the main menu is closed afterwards, even when a check inside failed.
// Returns whether an application-modal window was open.
inline bool whileOpen(const std::function<void()>& open,
                      const std::function<void(QWidget*)>& inside)
{
    bool modal = false;
    QTimer::singleShot(0, [&modal, inside] {
        if (QWidget* window = QApplication::activeModalWidget()) {
            modal = true;
            inside(window);
        }
        for (QWidget* w : otherOpenWindows())
            w->close();
    });
    open();
    return modal;
}

} // namespace emk::test
