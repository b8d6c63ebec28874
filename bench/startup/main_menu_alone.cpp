// Bench-only: the second yardstick, the program's main menu alone. Its window, texts and menu
// bar are made as the program makes them; the nine other windows and the icon are left out,
// so that its figures show what any window of these texts costs over a bare one.
#include "ui/main_menu_window.h"
#include "ui/menu_bars.h"
#include "ui/placement.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    emk::prepareMenuBars();
    emk::MainMenuWindow menu;
    emk::showPlaced(&menu, menu.designedPosition());
    return QApplication::exec();
}
