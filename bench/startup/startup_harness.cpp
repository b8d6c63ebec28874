// Bench-only: starts Xvfb, runs the program and the bare window alternately, and prints their
// start-up and peak memory beside the goals, then the timings measured inside the program.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kChildTimeoutMs = 30000;

double monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Run {
    double startMs = 0; // the parent's clock just before the child is spawned
    std::string output;
    double peakRssMiB = 0;
    double cpuMs = 0; // user and system time of the child
    bool ok = false;
};

// Spawns the program with its output on a pipe, reads all of it and reaps the child.
Run runChild(const std::vector<std::string>& command)
{
    Run run;
    int out[2];
    if (pipe(out) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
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
        const int ready = poll(&readable, 1, kChildTimeoutMs);
        if (ready == 0) {
            timedOut = true;
            kill(child, SIGKILL);
            break;
        }
        if (ready < 0 && errno == EINTR)
            continue;
        const ssize_t got = read(out[0], buffer, sizeof buffer);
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
    run.ok = !timedOut && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!run.ok)
        std::fprintf(stderr, "bench: %s failed (%s)\n", argv[0],
                     timedOut ? "no frame within 30 s" : "exit status");
    return run;
}

// A server the bench starts for itself and stops at the end: it writes one line to the file
// descriptor it is given once it takes connections (Xvfb its display number, dbus-daemon its
// address).
struct Daemon {
    pid_t pid = 0;
    std::string line;

    // "{fd}" in the arguments stands for the descriptor to write to.
    bool start(const std::vector<std::string>& command)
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
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        if (spawned != 0) {
            close(ready[0]);
            pid = 0;
            std::fprintf(stderr, "bench: cannot start %s: %s\n", argv[0], std::strerror(spawned));
            return false;
        }
        char c = 0;
        pollfd readable{ready[0], POLLIN, 0};
        while (poll(&readable, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
            line += c;
        close(ready[0]);
        if (line.empty()) {
            std::fprintf(stderr, "bench: %s did not start\n", argv[0]);
            stop();
            return false;
        }
        return true;
    }

    void stop()
    {
        if (pid <= 0)
            return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        pid = 0;
    }
};

std::optional<double> firstFrameMs(const Run& run)
{
    long long nanoseconds = 0;
    if (!run.ok || std::sscanf(run.output.c_str(), "first-frame %lld", &nanoseconds) != 1)
        return std::nullopt;
    return double(nanoseconds) / 1e6 - run.startMs;
}

struct Sample {
    std::vector<double> startupMs;
    std::vector<double> peakRssMiB;
    std::vector<double> cpuMs;
};

bool sampleStartup(const std::string& program, Sample& sample)
{
    const Run run = runChild({program, "--first-frame"});
    const std::optional<double> startup = firstFrameMs(run);
    if (!startup)
        return false;
    sample.startupMs.push_back(*startup);
    sample.peakRssMiB.push_back(run.peakRssMiB);
    sample.cpuMs.push_back(run.cpuMs);
    return true;
}

const char* verdict(bool met)
{
    return met ? "met" : "MISSED";
}

// printf pads by bytes; the table's words are Russian and its signs are not ASCII either.
std::string padded(const std::string& text, std::size_t width, bool right = false)
{
    std::size_t shown = 0;
    for (unsigned char c : text)
        shown += (c & 0xC0) != 0x80;
    const std::string fill(width > shown ? width - shown : 0, ' ');
    return right ? fill + text : text + fill;
}

std::string format(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

void printRow(const std::vector<std::pair<std::string, std::size_t>>& cells)
{
    std::string line;
    bool first = true;
    for (const auto& [text, width] : cells) {
        line += padded(text, width, !first) + "  ";
        first = false;
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    std::printf("%s\n", line.c_str());
}

struct Figure {
    const char* name;
    const char* unit;
    std::vector<double> ours, bare;
};

// One row of the start-up table; the goal is "ratio at most" or "difference at most".
void printComparison(const Figure& figure, const char* goal, bool met)
{
    const double ours = median(figure.ours), bare = median(figure.bare);
    const std::string unit = std::string(" ") + figure.unit;
    printRow({{figure.name, 22},
              {format("%.1f", ours) + unit, 11},
              {format("%.1f", bare) + unit, 11},
              {format("%.2f ×", ours / bare), 7},
              {format("%+.1f", ours - bare) + unit, 11},
              {goal, 15},
              {goal[0] ? verdict(met) : "", 6}});
}

// "what window milliseconds" lines from the interaction probe, grouped by what.
std::map<std::string, std::vector<double>> interactionTimings(const std::string& output)
{
    std::map<std::string, std::vector<double>> timings;
    std::istringstream lines(output);
    std::string what, window;
    double value = 0;
    while (lines >> what >> window >> value)
        timings[what].push_back(value);
    return timings;
}

void printInteraction(const std::string& output, int rounds)
{
    auto timings = interactionTimings(output);
    std::printf("\nInside the program: from the click to the window's next frame on the X server;\n"
                "%d rounds of opening each puzzle window from its menu button and playing its\n"
                "shortest solution. Medians.\n\n",
                rounds);
    printRow({{"", 40}, {"median", 9}, {"of", 5}, {"goal", 8}});
    const auto row = [&](const char* name, const std::vector<double>& values, double goal) {
        if (values.empty())
            return;
        const double middle = median(values);
        printRow({{name, 40},
                  {format(middle < 1 ? "%.3f ms" : "%.1f ms", middle), 9},
                  {std::to_string(values.size()), 5},
                  {format("≤ %.0f ms", goal), 8},
                  {verdict(middle <= goal), 6}});
    };
    row("open a puzzle window, first opening", timings["open-first"], 10);
    row("open a puzzle window, later openings", timings["open-again"], 10);
    row("pour click handled and repainted", timings["pour"], 1);
    const std::vector<double>& natives = timings["native-windows"];
    if (!natives.empty()) {
        const double most = *std::max_element(natives.begin(), natives.end());
        printRow({{"native windows made per puzzle window", 40},
                  {format("%.0f", most), 9},
                  {std::to_string(natives.size()), 5},
                  {"1", 8},
                  {verdict(most <= 1), 6}});
    }
}

// Qt wants a private runtime directory, as every desktop session has; without one it warns
// on every start.
std::string makeRuntimeDirectory()
{
    if (const char* given = std::getenv("XDG_RUNTIME_DIR"); given && *given)
        return {};
    char path[] = "/tmp/bench-runtime-XXXXXX";
    if (!mkdtemp(path))
        return {};
    setenv("XDG_RUNTIME_DIR", path, 1);
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: bench_startup PROGRAM BARE [RUNS [ROUNDS]]\n");
        return 2;
    }
    const std::string program = argv[1], bare = argv[2];
    const int runs = argc > 3 ? std::atoi(argv[3]) : 20;
    const int rounds = argc > 4 ? std::atoi(argv[4]) : 5;
    if (runs < 1 || rounds < 0) {
        std::fprintf(stderr, "bench: RUNS must be positive, ROUNDS not negative\n");
        return 2;
    }

    // A desktop session: an X server and a session bus, which Qt asks at start-up whether a
    // screen reader is running. Without a bus every start would launch one of its own.
    Daemon display, bus;
    if (!display.start({"Xvfb", "-displayfd", "{fd}", "-screen", "0", "1280x1024x24", "-nolisten",
                        "tcp", "-noreset"}))
        return 1;
    if (!bus.start({"dbus-daemon", "--session", "--nofork", "--print-address={fd}"})) {
        display.stop();
        return 1;
    }
    setenv("DISPLAY", (":" + display.line).c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.line.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    const std::string runtimeDirectory = makeRuntimeDirectory();

    // One unmeasured run each fills the file caches, as any start after the first would find them.
    Sample warmUp, ours, yardstick;
    bool ok = sampleStartup(program, warmUp) && sampleStartup(bare, warmUp);
    // Taking turns at starting first keeps a drift in the machine's load out of the ratio.
    for (int i = 0; ok && i < runs; ++i) {
        if (i % 2 == 0)
            ok = sampleStartup(program, ours) && sampleStartup(bare, yardstick);
        else
            ok = sampleStartup(bare, yardstick) && sampleStartup(program, ours);
    }
    if (ok) {
        std::printf(
            "\nStart-up on Xvfb: from exec to the main menu's first frame on the X server;\n"
            "%d starts of each program, taking turns with a bare Qt Widgets program\n"
            "(QApplication and one shown QWidget). Medians.\n\n",
            runs);
        printRow({{"", 22},
                  {"Ёмкостник", 11},
                  {"bare", 11},
                  {"ratio", 7},
                  {"difference", 11},
                  {"goal", 15}});
        const Figure startup{"start-up", "ms", ours.startupMs, yardstick.startupMs};
        const Figure rss{"peak RSS", "MiB", ours.peakRssMiB, yardstick.peakRssMiB};
        const Figure cpu{"CPU time, all threads", "ms", ours.cpuMs, yardstick.cpuMs};
        printComparison(startup, "≤ 1.10 × bare",
                        median(startup.ours) <= 1.10 * median(startup.bare));
        printComparison(rss, "≤ bare + 4 MiB", median(rss.ours) <= median(rss.bare) + 4.0);
        printComparison(cpu, "", true);
        std::fflush(stdout);
    }
    Run interaction;
    if (ok && rounds > 0)
        interaction = runChild({program, "--interact", std::to_string(rounds)});
    bus.stop();
    display.stop();
    if (!runtimeDirectory.empty())
        rmdir(runtimeDirectory.c_str());
    if (!ok || (rounds > 0 && !interaction.ok))
        return 1;
    if (rounds > 0)
        printInteraction(interaction.output, rounds);
    return 0;
}
