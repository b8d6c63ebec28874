// Paints a window's Expose and update requests itself, so that it can tell when the painted
// frame has been flushed and the X server has taken it in.
#include "frame_watcher.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <ctime>

namespace bench {

qint64 monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // 2 s and 5 ns give 2,000,000,005.
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

FrameWatcher& FrameWatcher::instance()
{
    // Built on the first call, so the QCoreApplication must exist by then. The watcher is parented
    // to the application, which deletes it, and it filters every event the application delivers.
    static FrameWatcher* watcher = [] {
        auto* created = new FrameWatcher;
        QCoreApplication::instance()->installEventFilter(created);
        return created;
    }();
    return *watcher;
}

FrameWatcher::FrameWatcher()
    : QObject(QCoreApplication::instance())
{
}

qint64 FrameWatcher::waitForFrame(const QWidget* window, qint64 since)
{
    const QDeadlineTimer deadline(5000);
    while (lastFrame(window) <= since) {
        if (deadline.hasExpired())
            return 0;
        // Waits at most 50 ms at a time, so the five-second deadline is checked even when no
        // events arrive.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return lastFrame(window);
}

QWidget* FrameWatcher::topLevelOf(QObject* watched)
{
    // A widget counts only if it is itself a window. A QWindow is mapped back to the top-level
    // widget whose window handle it is.
    if (watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        return widget->isWindow() ? widget : nullptr;
    }
    if (!watched->isWindowType())
        return nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == watched)
            return widget;
    return nullptr;
}

// A request that needs a reply comes back only after the server has carried out every request
// sent before it, the flushed frame among them.
void FrameWatcher::roundTripToServer()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t* connection = x11->connection();
    // xcb allocates the reply, which is freed with free(). Off X11 no round trip is made, and the
    // frame time is taken straight after painting.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

bool FrameWatcher::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Each SurfaceCreated adds one to the window's count, so a count above one shows its native
    // window was created again. The event still goes on to its target.
    if (type == QEvent::PlatformSurface && watched->isWindowType() &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceCreated) {
        if (QWidget* window = topLevelOf(watched))
            ++m_nativeWindows[window];
        return false;
    }
    if (type != QEvent::Expose && type != QEvent::UpdateRequest)
        return false;
    QWidget* window = topLevelOf(watched);
    if (!window)
        return false;
    const qint64 paintStart = monotonicNanoseconds();
    // The filter delivers the expose or update itself, timing the paint around it, and returns
    // true so that Qt does not deliver it a second time.
    watched->event(event);
    const qint64 paintEnd = monotonicNanoseconds();
    const QWindow* native = window->windowHandle();
    // A paint of a hidden or unexposed window does not reach the screen, so no frame is recorded
    // for it.
    if (!window->isVisible() || !native || !native->isExposed())
        return true;
    roundTripToServer();
    const qint64 now = monotonicNanoseconds();
    m_lastFrame[window] = {paintStart, paintEnd, now};
    // The flag is set before the handler runs, so the handler fires once even if it causes more
    // frames. A handler set after the first frame is never called.
    if (!m_anyFrame) {
        m_anyFrame = true;
        if (m_firstFrameHandler)
            m_firstFrameHandler(now);
    }
    return true;
}

} // namespace bench
