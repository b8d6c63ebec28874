// A real window manager for the tests that run on an X server, started as on a desktop before
// the program, and how a test waits for it to have done its work.
#pragma once

#include <QMargins>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace ui {

// How long a loaded machine may keep the window manager from its work; only a failure waits
// this long.
constexpr int kWindowManagerPatience = 30000;

// Whether the window manager has drawn the window's frame. Qt answers with negative margins
// while the frame is still being built.
inline bool framed(const QWidget* window)
{
    const QMargins frame =
        window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    return !frame.isNull() && frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 &&
           frame.bottom() >= 0;
}

// The window manager handles the program's requests in their order: once it has framed a
// window shown after all of them, it has done whatever it was going to do with the windows
// shown before, and the X server has told the program so.
inline bool windowManagerCaughtUp()
{
    QWidget probe(nullptr, Qt::Tool | Qt::WindowDoesNotAcceptFocus);
    probe.setAttribute(Qt::WA_ShowWithoutActivating);
    probe.resize(40, 40);
    probe.show();
    return QTest::qWaitFor([&probe] { return framed(&probe); }, kWindowManagerPatience);
}

// The window manager that EMK_TEST_WINDOW_MANAGER names, if any.
class WindowManager {
public:
    static QString program() { return qEnvironmentVariable("EMK_TEST_WINDOW_MANAGER"); }

    // True once it is at work: it has framed a window of its own.
    bool start()
    {
        m_process.start(program(), {});
        return m_process.waitForStarted() && windowManagerCaughtUp();
    }
    void stop()
    {
        m_process.terminate();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

} // namespace ui
