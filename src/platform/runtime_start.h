// What the C++ runtime needs before anything else in main: on MinGW, the thread clean-ups
// ordered so that a thread's end cannot leave the process's exit waiting; elsewhere nothing.
// And once start-up is over, glibc's heaps told to give large blocks back as they are freed.
#pragma once

namespace emk {

// First thing in main, before any thread-local variable is met.
void prepareRuntime();

// From now on every freed block of 128 KiB or more goes back to the system at once. Left to
// itself, glibc raises the size from which it maps such blocks of their own to the largest one
// freed so far, and keeps every later one in that thread's heap once freed: a picture decodes
// at its full size on a pool thread before it is scaled to its box, and decoding every
// window's pictures would leave some 6 MiB held that nothing uses. Called after start-up, which
// allocates in large blocks too. Nothing where the C library is not glibc.
void giveBackLargeBlocks();

} // namespace emk
