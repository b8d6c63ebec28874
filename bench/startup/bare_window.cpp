// Bench-only: the yardstick, a bare Qt Widgets program with one shown window of the main menu's
// size, its menu bar's height as the style gives it included.
#include "layout/main_menu_layout.h"

#include <QApplication>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    const QSize client = emk::main_menu_layout::kClientSize;
    window.resize(client.width(), client.height() + QMenuBar().sizeHint().height());
    window.show();
    return QApplication::exec();
}
