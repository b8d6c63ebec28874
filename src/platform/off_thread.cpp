// Work off the main thread: Qt's pool and a thread of its own, or in turn where there are none.
#include "platform/off_thread.h"

#include <QtGlobal>

#if QT_CONFIG(thread)
#include <QThread>
#include <QThreadPool>
#endif

namespace emk {

#if QT_CONFIG(thread)

void runOnPool(std::function<void()> task)
{
    QThreadPool::globalInstance()->start(std::move(task));
}

struct TaskBeside::Running {
    std::unique_ptr<QThread> thread;
};

TaskBeside::TaskBeside(std::function<void()> task)
    : m_task(std::move(task))
    , m_running(std::make_unique<Running>())
{
    // The thread's body first records its own system thread in m_thread, so that finish() can wait
    // for that thread's end. The lambda uses this, so the object must outlive the thread, which
    // the destructor's call to finish() keeps.
    m_running->thread.reset(QThread::create([this] {
        m_thread.addCurrent();
        m_task();
    }));
    m_running->thread->start();
}

void TaskBeside::finish()
{
    if (!m_running)
        return;
    // Qt's wait first, then the system thread itself; resetting m_running makes any later
    // finish(), the destructor's included, return at once.
    m_running->thread->wait();
    m_thread.waitForEnd();
    m_running.reset();
}

#else

void runOnPool(std::function<void()> task)
{
    task();
}

struct TaskBeside::Running {};

TaskBeside::TaskBeside(std::function<void()> task)
    : m_task(std::move(task))
    , m_running(std::make_unique<Running>())
{
}

void TaskBeside::finish()
{
    if (!m_running)
        return;
    // Without threads the task runs here, on the caller's thread, and only at the first finish().
    m_task();
    m_running.reset();
}

#endif

TaskBeside::~TaskBeside()
{
    finish();
}

} // namespace emk
