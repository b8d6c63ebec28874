// The modal show: a nested loop that ends when the window is hidden, however that happens.
#include "ui/modal_show.h"

#include <QEvent>
#include <QEventLoop>
#include <QWidget>

namespace emk {
namespace {

// Watching the hiding rather than the close event returns to the caller on every way out:
// the close box, the desktop's shortcut, a test.

class QuitWhenHidden : public QObject {
public:
    QuitWhenHidden(QWidget* window, QEventLoop* loop)
        : m_window(window)
        , m_loop(loop)
    {
        window->installEventFilter(this);
    }
    ~QuitWhenHidden() override { m_window->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Minimising sends a hide event too, but leaves the window visible.
        if (watched == m_window && event->type() == QEvent::Hide && !m_window->isVisible())
            m_loop->quit();
        return false;
    }

private:
    QWidget* m_window;
    QEventLoop* m_loop;
};

} // namespace

void showModal(QWidget* window, QPoint designedPosition)
{
    window->setWindowModality(Qt::ApplicationModal);
    window->move(designedPosition);
    QEventLoop loop;
    QuitWhenHidden watcher(window, &loop);
    window->show();
    window->raise();
    window->activateWindow();
    if (window->isVisible())
        loop.exec(QEventLoop::DialogExec);
}

} // namespace emk
