// MinGW's runtime: the thread-local variables' destructors made to run before their storage is
// freed. glibc's: large blocks given back as they are freed.
#include "platform/runtime_start.h"

// Any header of the C library says which one it is.
#include <cstdlib>

#ifdef __MINGW32__
#include <windows.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace emk {

#ifdef __MINGW32__
// MinGW's runtime keeps a thread's thread-local variables under one thread-specific key and the
// destructors of those variables under another, and at a thread's end it runs the keys' clean-ups
// in the order the keys were made. The variables' key comes first unless asked otherwise, so a
// variable's destructor could run on storage already freed; the fault ended the clean-up half-way
// with a lock of the thread library held, and the process's exit then waited on that lock for ever.
// Registering a destructor with the C++ runtime Qt uses, before any thread-local variable is met,
// makes the destructors' key first. (The program's own registration would go to the C runtime.)
void prepareRuntime()
{
    using ThreadAtExit = int (*)(void (*)(void*), void*, void*);
    const HMODULE runtime = GetModuleHandleW(L"libstdc++-6.dll");
    const auto atThreadExit = runtime ? reinterpret_cast<ThreadAtExit>(reinterpret_cast<void*>(
                                            GetProcAddress(runtime, "__cxa_thread_atexit")))
                                      : nullptr;
    if (atThreadExit)
        atThreadExit([](void*) {}, nullptr, nullptr);
}
#else
void prepareRuntime() {}
#endif

void giveBackLargeBlocks()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

} // namespace emk
