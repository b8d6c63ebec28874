// Waits for system threads to end: those that ran a task, and every thread of Qt's global pool.
#include "platform/thread_join.h"

#include <QtGlobal>

#if QT_CONFIG(thread)
#include <QSemaphore>
#include <QThreadPool>
#endif

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace emk {

SystemThreads::~SystemThreads()
{
#ifdef Q_OS_WIN
    for (void* handle : m_handles)
        CloseHandle(handle);
#endif
}

void SystemThreads::addCurrent()
{
#ifdef Q_OS_WIN
    HANDLE handle = OpenThread(SYNCHRONIZE, FALSE, GetCurrentThreadId());
    if (!handle)
        return;
    const std::lock_guard lock(m_mutex);
    m_handles.push_back(handle);
#endif
}

void SystemThreads::waitForEnd()
{
    const std::lock_guard lock(m_mutex);
#ifdef Q_OS_WIN
    for (void* handle : m_handles)
        WaitForSingleObject(handle, INFINITE);
#endif
}

// Without threads (a browser page) there is no pool to end.
#if QT_CONFIG(thread)

GlobalPoolThreads::GlobalPoolThreads()
{
#ifdef Q_OS_WIN
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
#endif
}

GlobalPoolThreads::~GlobalPoolThreads()
{
    QThreadPool* pool = QThreadPool::globalInstance();
#ifndef Q_OS_WIN
    // Qt's wait is all there is here: no thread needs to be visited for its handle.
    pool->waitForDone();
#else
    // The pool keeps at most its maximum of threads and starts a new one only when none is idle,
    // so as many tasks that hold their thread until all have started reach every one of them.
    const int threadCount = std::max(pool->maxThreadCount(), 1);
    SystemThreads threads;
    QSemaphore started, allStarted;
    for (int task = 0; task < threadCount; ++task) {
        pool->start([&threads, &started, &allStarted] {
            threads.addCurrent();
            started.release();
            allStarted.acquire();
        });
    }
    started.acquire(threadCount);
    allStarted.release(threadCount);
    // Wakes the idle threads to end, and forgets them once Qt is done with them.
    pool->waitForDone();
    threads.waitForEnd();
#endif
}

#else

GlobalPoolThreads::GlobalPoolThreads() = default;
GlobalPoolThreads::~GlobalPoolThreads() = default;

#endif

} // namespace emk
