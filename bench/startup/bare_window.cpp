// Bench-only: the yardstick, a bare Qt Widgets program with one shown window of the main menu's
// client size.
#include "layout/main_menu_layout.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(emk::main_menu_layout::kClientSize);
    window.show();
    return QApplication::exec();
}
