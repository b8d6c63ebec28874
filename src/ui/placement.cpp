// Keeps windows whole on small school screens (1366 × 768, 1024 × 600 with a task bar).
#include "ui/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace emk {
namespace {

// The frame a window manager drew around a shown window, or none yet. While the manager is
// still building the frame, Qt may measure a parent window of 1 × 1 and answer with negative
// margins: they are no frame.
QMargins shownFrameMargins(const QWindow* window)
{
    const QMargins margins = window && window->handle() ? window->frameMargins() : QMargins();
    const bool whole =
        margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 && margins.bottom() >= 0;
    return whole ? margins : QMargins();
}

// The frame the window manager will draw: the window's own from an earlier opening, else that
// of a window of the program on screen now, which the same window manager framed. Before the
// first window is framed there is nothing to go by.
QMargins expectedFrameMargins(const QWidget* window)
{
    const QMargins own = shownFrameMargins(window->windowHandle());
    if (!own.isNull())
        return own;
    for (const QWindow* shown : QGuiApplication::topLevelWindows()) {
        if (!shown->isVisible())
            continue;
        const QMargins margins = shownFrameMargins(shown);
        if (!margins.isNull())
            return margins;
    }
    return {};
}

// Where the frame goes on the screen that holds the designed position.
QPoint placeFor(const QWidget* window, QPoint designedPosition, const QMargins& frame)
{
    QScreen* screen = QGuiApplication::screenAt(designedPosition);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? framedPosition(designedPosition, window->size(), frame,
                                   screen->availableGeometry())
                  : designedPosition;
}

// Puts the window's frame at `at`. Qt's wasm platform takes every position it is given as the
// client area's, the frame's too, so there the client goes inside the frame it has.
void moveFrame(QWindow* window, QPoint at, [[maybe_unused]] const QMargins& frame)
{
#ifdef Q_OS_WASM
    window->setPosition(at + QPoint(frame.left(), frame.top()));
#else
    window->setFramePosition(at);
#endif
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

QPoint framedPosition(QPoint designed, QSize clientSize, const QMargins& margins,
                      const QRect& available)
{
    return wholeInside(QRect(designed, clientSize.grownBy(margins)), available);
}

Placement::Placement(QWidget* window, QPoint designedPosition)
    : QObject(window)
    , m_window(window)
    , m_designedPosition(designedPosition)
{
}

void Placement::placeAhead()
{
    if (m_window->testAttribute(Qt::WA_WState_Created) || m_window->isVisible())
        return;
    // Moved before its native window is made, a window takes the position as its frame's, and
    // so does the native window made with it: the window manager puts the frame there.
    m_window->move(placeFor(m_window, m_designedPosition, expectedFrameMargins(m_window)));
    m_window->winId();
    m_placedAhead = true;
}

void Placement::show()
{
    const QPoint at = placeFor(m_window, m_designedPosition, expectedFrameMargins(m_window));
    if (m_placedAhead) {
        m_placedAhead = false;
        // Its position is still its frame's until the window manager has framed it. A move now
        // would take it as the client's, and the frame would open above and left of it.
        QWindow* handle = m_window->windowHandle();
        if (handle->framePosition() != at)
            moveFrame(handle, at, expectedFrameMargins(m_window));
    } else {
        m_window->move(at);
    }
    if (!m_watchingFrame) {
        m_watchingFrame = true;
        m_window->installEventFilter(this);
    }
#ifdef Q_OS_WASM
    // In a browser a plainly shown window fills the page, with no frame to close it by.
    m_window->showNormal();
#else
    m_window->show();
#endif
}

// A window manager frames a window a moment after it is mapped, and Qt learns the frame from
// the X server after that; until then a window is placed by the frame it was expected to get.
// Once the frame is in, the window is placed again by it, where the X server has it: the
// frame's extents may come after the client's last move, when the widget still keeps its
// position from before the frame, so the watch looks again at each paint and activation too.
// A window already in its place is not moved. The watch ends with the frame or the hide.
bool Placement::eventFilter(QObject*, QEvent* event)
{
    bool watching = true;
    if (event->type() == QEvent::Hide) {
        watching = false;
    } else if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
               event->type() == QEvent::Paint || event->type() == QEvent::WindowActivate) {
        QWindow* handle = m_window->windowHandle();
        const QMargins frame = shownFrameMargins(handle);
        if (!frame.isNull()) {
            const QPoint at = placeFor(m_window, m_designedPosition, frame);
            if (handle->framePosition() != at)
                moveFrame(handle, at, frame);
            watching = false;
        }
    }
    if (!watching) {
        m_window->removeEventFilter(this);
        m_watchingFrame = false;
    }
    return false;
}

} // namespace emk
