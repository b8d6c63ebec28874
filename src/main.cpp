// Start-up: display platform, application, the program's windows, the main menu shown, the event loop.
#include "platform/platform_choice.h"
#include "ui/program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    emk::choosePlatform(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(EMK_APP_NAME));
    QApplication::setApplicationVersion(QStringLiteral(EMK_VERSION));
    // The desktop entry's name, so that task bars and Wayland match the windows to it and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(EMK_APP_ID));
    emk::Program program;
    program.showMainMenu();
    return QApplication::exec();
}
