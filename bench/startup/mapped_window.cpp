// Bench-only: MapNotify of the root window's children, read through xcb while the program starts.
#include "mapped_window.h"

#include "processes.h"

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

namespace {

// The limit for the whole run, counted from the spawn: the loop below polls in 100 ms slices until
// a map arrives or this many milliseconds have passed, so a program that never maps a window is
// killed after about 30 s.
constexpr int kMapTimeoutMs = 30000;

} // namespace

MapWatcher::MapWatcher()
{
    // A null display name makes xcb use DISPLAY. On error, m_connection stays null, which
    // connected() reports; run() uses m_connection without a check, so connected() must be true
    // before it is called.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // SubstructureNotify on the root delivers a MapNotify for every child of the root that any
    // client maps, not only the spawned program's windows.
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection);
    // Set only once the root's event mask has been sent, so a connected watcher is always
    // watching.
    m_connection = connection;
}

MapWatcher::~MapWatcher()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

MappedRun MapWatcher::run(const std::vector<std::string>& command)
{
    MappedRun run;
    // The events of an earlier run's windows, which were mapped or destroyed since.
    while (xcb_generic_event_t* stale = xcb_poll_for_event(m_connection))
        std::free(stale);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const double start = monotonicMs();
    // posix_spawn does not search PATH, so the command's first word must be a path to the program.
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "bench: cannot start %s: %s\n", argv[0], std::strerror(spawned));
        return run;
    }
    pollfd readable{xcb_get_file_descriptor(m_connection), POLLIN, 0};
    while (!run.ok && monotonicMs() - start < kMapTimeoutMs) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            // The mask 0x7f drops the bit that marks events sent with SendEvent, so those count
            // too. Override-redirect windows, such as menus and tooltips, are skipped.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect) {
                run.mappedMs = monotonicMs() - start;
                run.ok = true;
            }
            std::free(event);
        }
        // Waits up to 100 ms for the X connection to become readable, then drains again. An EINTR
        // just loops; any other poll error ends the wait with run.ok still false.
        if (!run.ok && poll(&readable, 1, 100) < 0 && errno != EINTR)
            break;
    }
    // Killed whether it mapped or timed out, so the RSS read from wait4 covers the run only up to
    // that point.
    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    // For example, 51200 KiB gives 50.0 MiB.
    run.peakRssMiB = double(usage.ru_maxrss) / 1024.0; // KiB on Linux
    if (!run.ok)
        std::fprintf(stderr, "bench: %s mapped no window within 30 s\n", argv[0]);
    return run;
}

} // namespace bench
