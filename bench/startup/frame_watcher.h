// Bench-only: knows when each top-level window's latest frame reached the X server.
#pragma once

#include <QHash>
#include <QObject>

class QWidget;
class QWindow;

namespace bench {

// Nanoseconds of CLOCK_MONOTONIC, the clock the start-up harness reads before it starts a run.
qint64 monotonicNanoseconds();

class FrameWatcher : public QObject {
public:
    // The one watcher of this process, filtering every event of the application.
    static FrameWatcher& instance();

    // When the window's latest frame was on the server; 0 before its first.
    qint64 lastFrame(const QWidget* window) const { return m_lastFrame.value(window).onServer; }
    // When the latest frame's paint began and ended, and when it was on the server.
    struct Frame {
        qint64 paintStart = 0, paintEnd = 0, onServer = 0;
    };
    Frame lastFrameSteps(const QWidget* window) const { return m_lastFrame.value(window); }
    // How many native windows the window has had so far.
    int nativeWindows(const QWidget* window) const { return m_nativeWindows.value(window); }

    // Runs the event loop until the window has put a frame on the server after `since`, and
    // returns when; 0 if none came within five seconds.
    qint64 waitForFrame(const QWidget* window, qint64 since);

    // Called once, after the first frame of any window.
    void setFirstFrameHandler(void (*handler)(qint64 when)) { m_firstFrameHandler = handler; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FrameWatcher();
    static QWidget* topLevelOf(QObject* watched);
    void roundTripToServer();

    QHash<const QWidget*, Frame> m_lastFrame;
    QHash<const QWidget*, int> m_nativeWindows;
    void (*m_firstFrameHandler)(qint64) = nullptr;
    bool m_anyFrame = false;
};

} // namespace bench
