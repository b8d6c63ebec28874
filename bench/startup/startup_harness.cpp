// Bench-only: starts Xvfb and a session bus, runs the program, the bare window and the main menu
// alone in turns, and prints their start-up and peak memory, the program's against the main menu
// alone beside the goals, then the windows' preparation after the first frame, then the timings
// measured inside the program.
#include "processes.h"
#include "report_table.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

std::optional<double> firstFrameMs(const bench::Run& run)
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

// One start to the first frame: how long, the peak RSS and the CPU time.
bool sampleStartup(const std::string& program, Sample& sample)
{
    const bench::Run run = bench::runChild({program, "--first-frame"});
    const std::optional<double> startup = firstFrameMs(run);
    if (!startup)
        return false;
    sample.startupMs.push_back(*startup);
    sample.peakRssMiB.push_back(run.peakRssMiB);
    sample.cpuMs.push_back(run.cpuMs);
    return true;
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
    if (argc < 4 || argc > 6) {
        std::fprintf(stderr, "usage: bench_startup PROGRAM BARE MENU_ALONE [RUNS [ROUNDS]]\n");
        return 2;
    }
    const std::string program = argv[1], bare = argv[2], menuAlone = argv[3];
    const int runs = argc > 4 ? std::atoi(argv[4]) : 20;
    const int rounds = argc > 5 ? std::atoi(argv[5]) : 5;
    if (runs < 1 || rounds < 0) {
        std::fprintf(stderr, "bench: RUNS must be positive, ROUNDS not negative\n");
        return 2;
    }

    // A desktop session: an X server and a session bus, which Qt asks at start-up whether a
    // screen reader is running. Without a bus every start would launch one of its own.
    bench::Daemon display, bus;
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
    Sample warmUp, ours, yardstick, menu;
    bool ok = sampleStartup(program, warmUp) && sampleStartup(bare, warmUp) &&
              sampleStartup(menuAlone, warmUp);
    // Taking turns at starting first keeps a drift in the machine's load out of the ratios.
    const std::pair<const std::string*, Sample*> turns[] = {
        {&program, &ours}, {&bare, &yardstick}, {&menuAlone, &menu}};
    for (int i = 0; ok && i < runs; ++i)
        for (std::size_t t = 0; ok && t < std::size(turns); ++t) {
            const auto& [which, sample] = turns[(t + std::size_t(i)) % std::size(turns)];
            ok = sampleStartup(*which, *sample);
        }
    if (ok) {
        bench::printStartupHeader(runs);
        const double menuStartup = bench::median(menu.startupMs);
        const double menuRss = bench::median(menu.peakRssMiB);
        bench::printComparisonHeader(
            "The program against its main menu alone, the floor that any window of these texts\n"
            "stands on:",
            "Ёмкостник", "menu alone");
        bench::printComparison({"start-up", "ms", ours.startupMs, menu.startupMs},
                               "≤ 1.05 × menu alone",
                               bench::median(ours.startupMs) <= 1.05 * menuStartup);
        bench::printComparison({"peak RSS", "MiB", ours.peakRssMiB, menu.peakRssMiB},
                               "≤ menu alone + 3 MiB",
                               bench::median(ours.peakRssMiB) <= menuRss + 3.0);
        bench::printComparison({"CPU time, all threads", "ms", ours.cpuMs, menu.cpuMs}, "", true);
        bench::printComparisonHeader("Both against the bare window:", "Ёмкостник", "bare");
        bench::printComparison({"start-up", "ms", ours.startupMs, yardstick.startupMs}, "", true);
        bench::printComparison({"peak RSS", "MiB", ours.peakRssMiB, yardstick.peakRssMiB}, "",
                               true);
        bench::printComparisonHeader("", "menu alone", "bare");
        bench::printComparison({"start-up", "ms", menu.startupMs, yardstick.startupMs}, "", true);
        bench::printComparison({"peak RSS", "MiB", menu.peakRssMiB, yardstick.peakRssMiB}, "",
                               true);
        std::fflush(stdout);
    }
    // The preparation: how long it takes, what memory it leaves, and how long input waits
    // meanwhile; then a click at a moment drawn from that time, on a button drawn at random.
    bench::Preparation preparation;
    for (int i = 0; ok && i < runs; ++i) {
        const bench::Run run = bench::runChild({program, "--until-prepared"});
        ok = run.ok && bench::readPreparation(run.output, preparation);
        preparation.peakRssMiB.push_back(run.peakRssMiB);
        preparation.cpuMs.push_back(run.cpuMs);
    }
    std::mt19937 random(20261217);
    const double preparing = bench::median(preparation.preparedMs);
    std::uniform_real_distribution<double> moment(0, preparing);
    std::uniform_int_distribution<int> button(0, 7);
    for (int i = 0; ok && i < runs; ++i) {
        const bench::Run run = bench::runChild(
            {program, "--click-at", std::to_string(static_cast<long>(moment(random) * 1000)),
             std::to_string(button(random))});
        ok = run.ok && bench::readClick(run.output, preparation);
    }
    if (ok)
        bench::printPreparation(preparation, bench::median(menu.peakRssMiB));

    // A first opening happens once a process; several processes give the median more of them.
    // Each such process is a whole lesson: every puzzle opened and played, About opened.
    bench::Run interaction;
    interaction.ok = true;
    std::vector<double> lessonPeakRssMiB;
    const int interactionRuns = std::max(1, runs / 4);
    for (int i = 0; ok && rounds > 0 && interaction.ok && i < interactionRuns; ++i) {
        const bench::Run run = bench::runChild({program, "--interact", std::to_string(rounds)});
        interaction.ok = run.ok;
        interaction.output += run.output;
        lessonPeakRssMiB.push_back(run.peakRssMiB);
    }
    bus.stop();
    display.stop();
    if (!runtimeDirectory.empty())
        rmdir(runtimeDirectory.c_str());
    if (!ok || (rounds > 0 && !interaction.ok))
        return 1;
    if (rounds > 0)
        bench::printInteraction(interaction.output, rounds, lessonPeakRssMiB,
                                bench::median(preparation.peakRssMiB));
    return 0;
}
