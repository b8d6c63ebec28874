// A window of the running program by its objectName, as a test finds it without the program's API.
#pragma once

#include <QApplication>
#include <QWidget>

namespace emk::test {

// "Form1" … "Form10", or null.
inline QWidget* topLevelNamed(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            return window;
    return nullptr;
}

} // namespace emk::test
