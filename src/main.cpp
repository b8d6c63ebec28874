// Start-up: the application, the ten windows, the main menu shown, the event loop.
#include "ui/program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    emk::Program program;
    program.showMainMenu();
    return QApplication::exec();
}
