// Start-up: the runtime, display platform, application, the pool's threads, the program's
// windows, the main menu, the event loop.
#include "platform/platform_choice.h"
#include "platform/runtime_start.h"
#include "platform/thread_join.h"
#include "ui/program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    emk::prepareRuntime();
    emk::choosePlatform(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(EMK_APP_NAME));
    QApplication::setApplicationVersion(QStringLiteral(EMK_VERSION));
    // The desktop entry's name, so that task bars and Wayland match the windows to it and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(EMK_APP_ID));
    // Made before the windows, whose pictures decode on Qt's pool, and so gone after them.
    const emk::GlobalPoolThreads poolThreads;
    emk::Program program;
    program.showMainMenu();
    return QApplication::exec();
}
