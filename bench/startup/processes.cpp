// Bench-only: spawning with posix_spawn, peak RSS and CPU time from wait4, servers that report
// readiness on a pipe.
#include "processes.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

namespace {

// A timeout for each poll, not for the whole run: the child is killed only after 30 s with no
// output, so a child that keeps writing can run longer.
constexpr int kChildTimeoutMs = 30000;

} // namespace

// For example, 12 s and 500000 ns give 12000.5 ms.
double monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

Run runChild(const std::vector<std::string>& command)
{
    Run run;
    int out[2];
    if (pipe(out) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, stdout becomes the pipe's write end, and both original descriptors are closed.
    // The pipe then reaches end of file only when the child's stdout is closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    run.startMs = monotonicMs();
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Without closing the parent's write end, read would never see end of file and the loop would
    // end only by timeout.
    close(out[1]);
    if (spawned != 0) {
        std::fprintf(stderr, "bench: cannot start %s: %s\n", argv[0], std::strerror(spawned));
        close(out[0]);
        return run;
    }
    char buffer[4096];
    pollfd readable{out[0], POLLIN, 0};
    bool timedOut = false;
    for (;;) {
        // Zero ready descriptors means 30 s of silence. An EINTR retries the poll; other poll
        // errors fall through to read, which ends the loop.
        const int ready = poll(&readable, 1, kChildTimeoutMs);
        if (ready == 0) {
            timedOut = true;
            kill(child, SIGKILL);
            break;
        }
        if (ready < 0 && errno == EINTR)
            continue;
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        // Zero is end of file, when the child has closed its output; a negative value is a read
        // error. Either ends the reading.
        if (got <= 0)
            break;
        run.output.append(buffer, static_cast<std::size_t>(got));
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.peakRssMiB = double(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB on Linux
    const auto ms = [](const timeval& t) {
        return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
    };
    run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    // A child killed by a signal, its own or the timeout's, fails here, as does any nonzero exit
    // status.
    run.ok = !timedOut && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!run.ok)
        std::fprintf(stderr, "bench: %s failed (%s)\n", argv[0],
                     timedOut ? "no frame within 30 s" : "exit status");
    return run;
}

bool Daemon::start(const std::vector<std::string>& command)
{
    int ready[2];
    if (pipe(ready) != 0)
        return false;
    std::vector<std::string> words = command;
    for (std::string& word : words)
        if (const std::size_t at = word.find("{fd}"); at != std::string::npos)
            word.replace(at, 4, std::to_string(ready[1]));
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The write end is not closed in the child, so the server inherits it under the number
    // substituted into its arguments.
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Closing the parent's copy lets a server that exits without writing give end of file, and not
    // a 10 s poll timeout.
    close(ready[1]);
    if (spawned != 0) {
        close(ready[0]);
        pid = 0;
        std::fprintf(stderr, "bench: cannot start %s: %s\n", argv[0], std::strerror(spawned));
        return false;
    }
    char c = 0;
    pollfd readable{ready[0], POLLIN, 0};
    // Reads one byte at a time up to the newline, which is not kept. Each byte may wait up to 10
    // s, and end of file or an error stops the loop early.
    while (poll(&readable, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(ready[0]);
    // Nothing read means the server never reported readiness, so it is stopped before returning
    // false.
    if (line.empty()) {
        std::fprintf(stderr, "bench: %s did not start\n", argv[0]);
        stop();
        return false;
    }
    return true;
}

void Daemon::stop()
{
    // A pid of 0 means never started or already stopped, so calling stop twice does nothing the
    // second time.
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    // Blocks until the server has exited after SIGTERM, with no timeout.
    waitpid(pid, nullptr, 0);
    pid = 0;
}

} // namespace bench
