// Waits for threads to be gone from the system, which Qt's own waits stop short of on Windows.
#pragma once

#include <mutex>
#include <vector>

namespace emk {

// On Windows QThread::wait returns as soon as Qt is done with a thread, while the system thread
// may still be on its way out through the runtime's per-thread clean-up. The process's exit kills
// such a thread wherever it is, and a lock it held there is never released: the exit then waits
// on that lock for ever. This waits for the system threads themselves. Elsewhere Qt's wait is
// all there is, and the exit does not kill a thread that holds a lock of the runtime.
class SystemThreads {
public:
    SystemThreads() = default;
    ~SystemThreads();
    SystemThreads(const SystemThreads&) = delete;
    SystemThreads& operator=(const SystemThreads&) = delete;

    // Called on each thread to wait for, from several at once too.
    void addCurrent();
    // Returns once every thread added so far has ended.
    void waitForEnd();

private:
    std::mutex m_mutex;
    std::vector<void*> m_handles;
};

// Qt's global pool, on which Qt draws and converts images and our pictures decode, with every
// one of its threads ended when this goes. Meanwhile, on Windows, no pool thread expires: one
// ending on its own, where nobody waits for it, could be ending just as the process exits.
class GlobalPoolThreads {
public:
    GlobalPoolThreads();
    ~GlobalPoolThreads();
    GlobalPoolThreads(const GlobalPoolThreads&) = delete;
    GlobalPoolThreads& operator=(const GlobalPoolThreads&) = delete;
};

} // namespace emk
