// Work done off the main thread where the platform has threads, and on it where it has none.
#pragma once

#include "platform/thread_join.h"

#include <functional>
#include <memory>

namespace emk {

// Starts task on Qt's global pool; without threads (a browser page) runs it at once.
void runOnPool(std::function<void()> task);

// A task run on a thread of its own from its construction while the caller goes on; finish()
// returns once it is done and its thread is gone from the system. Without threads the task runs
// in finish().
class TaskBeside {
public:
    explicit TaskBeside(std::function<void()> task);
    ~TaskBeside();
    TaskBeside(const TaskBeside&) = delete;
    TaskBeside& operator=(const TaskBeside&) = delete;

    void finish();

private:
    std::function<void()> m_task;
    SystemThreads m_thread;
    struct Running;
    std::unique_ptr<Running> m_running;
};

} // namespace emk
