// What the C++ runtime needs before anything else in main: on MinGW, the thread clean-ups
// ordered so that a thread's end cannot leave the process's exit waiting; elsewhere nothing.
#pragma once

namespace emk {

// First thing in main, before any thread-local variable is met.
void prepareRuntime();

} // namespace emk
