// Bench-only: the yardstick, a bare Qt Widgets program with one shown window of the main menu's
// size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(317, 390);
    window.show();
    return QApplication::exec();
}
