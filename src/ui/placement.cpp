// Keeps windows whole on small school screens (1366 × 768, 1024 × 600 with a task bar).
#include "ui/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace emk {
namespace {

void placeWindow(QWidget* window, QPoint designedPosition)
{
    QScreen* screen = QGuiApplication::screenAt(designedPosition);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen) {
        window->move(designedPosition);
        return;
    }
    // The frame's size is the window system's once the window has been shown; before that,
    // the client's.
    const QSize frame = window->frameGeometry().size().expandedTo(window->size());
    window->move(wholeInside(QRect(designedPosition, frame), screen->availableGeometry()));
}

} // namespace

QPoint wholeInside(const QRect& frame, const QRect& available)
{
    QPoint at = frame.topLeft();
    at.rx() -= std::max(0, frame.right() - available.right());
    at.ry() -= std::max(0, frame.bottom() - available.bottom());
    // A frame larger than the screen keeps its title bar and left edge on it.
    at.rx() = std::max(at.x(), available.left());
    at.ry() = std::max(at.y(), available.top());
    return at;
}

void showPlaced(QWidget* window, QPoint designedPosition)
{
    placeWindow(window, designedPosition);
    window->show();
    placeWindow(window, designedPosition);
}

} // namespace emk
