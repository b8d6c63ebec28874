// Bench-only: the program's main menu alone, the yardstick its start-up goals are set against.
// Its window, texts and menu bar are made as the program makes them; the icon and the program's
// wiring are left out, so that its figures show what any window of these texts costs.
#include "ui/main_menu_window.h"
#include "ui/menu_bars.h"
#include "ui/placement.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    emk::prepareMenuBars();
    emk::MainMenuWindow menu;
    menu.placement().show();
    return QApplication::exec();
}
