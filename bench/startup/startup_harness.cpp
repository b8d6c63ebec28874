// Bench-only: starts Xvfb and a session bus, runs the program, the bare window and the main menu
// alone in turns, on each font set it is given, and prints their start-up and peak memory, the
// program's against the main menu alone and against itself on the other font set beside the
// goals, and against a peer program timed from outside; then, on each font set, the windows'
// preparation after the first frame and the timings measured inside the program.
#include "mapped_window.h"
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
    bench::MapWatcher* mapped = nullptr; // timed from outside, to its first mapped window
};

// A font set the programs start on: FONTCONFIG_FILE, or the machine's own where empty.
struct FontSet {
    FontSet(std::string setName, std::string setFile)
        : name(std::move(setName))
        , file(std::move(setFile))
    {
    }
    std::string name, file;
    Sample ours, yardstick, menu;              // to the first frame
    Sample oursMapped, bareMapped, peerMapped; // to the first mapped window

    void use() const
    {
        if (file.empty())
            unsetenv("FONTCONFIG_FILE");
        else
            setenv("FONTCONFIG_FILE", file.c_str(), 1);
    }
};

void printFontSet(const FontSet& set)
{
    bench::printComparisonHeader(
        ("On " + set.name +
         ", the program against its main menu alone, the floor that any window of these\n"
         "texts stands on:")
            .c_str(),
        "Ёмкостник", "menu alone");
    const double menuStartup = bench::median(set.menu.startupMs);
    const double menuRss = bench::median(set.menu.peakRssMiB);
    bench::printComparison({"start-up", "ms", set.ours.startupMs, set.menu.startupMs},
                           "≤ 1.05 × menu alone",
                           bench::median(set.ours.startupMs) <= 1.05 * menuStartup);
    bench::printComparison({"peak RSS", "MiB", set.ours.peakRssMiB, set.menu.peakRssMiB},
                           "≤ menu alone + 3 MiB",
                           bench::median(set.ours.peakRssMiB) <= menuRss + 3.0);
    bench::printComparison({"CPU time, all threads", "ms", set.ours.cpuMs, set.menu.cpuMs}, "",
                           true);
    bench::printComparisonHeader("Both against the bare window:", "Ёмкостник", "bare");
    bench::printComparison({"start-up", "ms", set.ours.startupMs, set.yardstick.startupMs}, "",
                           true);
    bench::printComparison({"peak RSS", "MiB", set.ours.peakRssMiB, set.yardstick.peakRssMiB}, "",
                           true);
    bench::printComparisonHeader("", "menu alone", "bare");
    bench::printComparison({"start-up", "ms", set.menu.startupMs, set.yardstick.startupMs}, "",
                           true);
    bench::printComparison({"peak RSS", "MiB", set.menu.peakRssMiB, set.yardstick.peakRssMiB}, "",
                           true);
}

// The start-up should not grow with the fonts installed: the last set against the first.
void printFontSetsCompared(const FontSet& plain, const FontSet& large)
{
    bench::printComparisonHeader(
        ("The programs on " + large.name + " against " + plain.name + ", to the first frame:")
            .c_str(),
        "large set", "plain set");
    bench::printComparison(
        {"Ёмкостник, start-up", "ms", large.ours.startupMs, plain.ours.startupMs},
        "≤ 1.05 × plain set",
        bench::median(large.ours.startupMs) <= 1.05 * bench::median(plain.ours.startupMs));
    bench::printComparison(
        {"Ёмкостник, peak RSS", "MiB", large.ours.peakRssMiB, plain.ours.peakRssMiB},
        "≤ plain set + 1 MiB",
        bench::median(large.ours.peakRssMiB) <= bench::median(plain.ours.peakRssMiB) + 1.0);
    bench::printComparison({"CPU time, all threads", "ms", large.ours.cpuMs, plain.ours.cpuMs}, "",
                           true);
    bench::printComparison(
        {"menu alone, start-up", "ms", large.menu.startupMs, plain.menu.startupMs}, "", true);
    bench::printComparison(
        {"bare, start-up", "ms", large.yardstick.startupMs, plain.yardstick.startupMs}, "", true);
    bench::printComparison(
        {"bare, peak RSS", "MiB", large.yardstick.peakRssMiB, plain.yardstick.peakRssMiB}, "",
        true);
}

void printAgainstPeer(const FontSet& set, const std::string& peer)
{
    bench::printComparisonHeader(("On " + set.name + ", to the first window mapped on the X " +
                                  "server, timed from outside,\nagainst " + peer + ":")
                                     .c_str(),
                                 "Ёмкостник", peer.c_str());
    const std::string ahead = "ahead of " + peer;
    bench::printComparison(
        {"start-up", "ms", set.oursMapped.startupMs, set.peerMapped.startupMs}, ahead.c_str(),
        bench::median(set.oursMapped.startupMs) < bench::median(set.peerMapped.startupMs));
    bench::printComparison(
        {"peak RSS until then", "MiB", set.oursMapped.peakRssMiB, set.peerMapped.peakRssMiB}, "",
        true);
    bench::printComparisonHeader("", "bare", peer.c_str());
    bench::printComparison({"start-up", "ms", set.bareMapped.startupMs, set.peerMapped.startupMs},
                           "", true);
}

// One start to the first frame: how long, the peak RSS and the CPU time.
bool sampleStartup(const std::string& program, Sample& sample)
{
    if (sample.mapped) {
        const bench::MappedRun run = sample.mapped->run({program});
        sample.startupMs.push_back(run.mappedMs);
        sample.peakRssMiB.push_back(run.peakRssMiB);
        return run.ok;
    }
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

// The preparation: how long it takes, what memory it leaves, and how long input waits
// meanwhile; then a click at a moment drawn from that time, on a button drawn at random; then
// whole lessons, every puzzle opened and played, About opened. Prints them; false if a run
// failed.
bool measureInside(const std::string& program, const Sample& menu, int runs, int rounds)
{
    bench::Preparation preparation;
    for (int i = 0; i < runs; ++i) {
        const bench::Run run = bench::runChild({program, "--until-prepared"});
        if (!run.ok || !bench::readPreparation(run.output, preparation))
            return false;
        preparation.peakRssMiB.push_back(run.peakRssMiB);
        preparation.cpuMs.push_back(run.cpuMs);
    }
    std::mt19937 random(20261217);
    const double preparing = bench::median(preparation.preparedMs);
    std::uniform_real_distribution<double> moment(0, preparing);
    std::uniform_int_distribution<int> button(0, 7);
    for (int i = 0; i < runs; ++i) {
        const bench::Run run = bench::runChild(
            {program, "--click-at", std::to_string(static_cast<long>(moment(random) * 1000)),
             std::to_string(button(random))});
        if (!run.ok || !bench::readClick(run.output, preparation))
            return false;
    }
    bench::printPreparation(preparation, bench::median(menu.peakRssMiB));
    if (rounds == 0)
        return true;
    // A first opening happens once a process; several processes give the median more of them.
    std::string output;
    std::vector<double> lessonPeakRssMiB;
    for (int i = 0; i < std::max(1, runs / 4); ++i) {
        const bench::Run run = bench::runChild({program, "--interact", std::to_string(rounds)});
        if (!run.ok)
            return false;
        output += run.output;
        lessonPeakRssMiB.push_back(run.peakRssMiB);
    }
    bench::printInteraction(output, rounds, lessonPeakRssMiB,
                            bench::median(preparation.peakRssMiB));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // PROGRAM BARE MENU_ALONE [RUNS [ROUNDS]], then [--font-set NAME FILE]… [--peer NAME PATH]
    std::vector<std::string> positional;
    std::vector<FontSet> fontSets;
    std::string peerName, peer;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--font-set" && i + 2 < argc) {
            fontSets.emplace_back(argv[i + 1], argv[i + 2]);
            i += 2;
        } else if (word == "--peer" && i + 2 < argc) {
            peerName = argv[i + 1];
            peer = argv[i + 2];
            i += 2;
        } else {
            positional.push_back(word);
        }
    }
    if (positional.size() < 3 || positional.size() > 5) {
        std::fprintf(stderr, "usage: bench_startup PROGRAM BARE MENU_ALONE [RUNS [ROUNDS]] "
                             "[--font-set NAME FILE]... [--peer NAME PATH]\n");
        return 2;
    }
    if (fontSets.empty())
        fontSets.emplace_back("the machine's fonts", "");
    if (!peer.empty() && access(peer.c_str(), X_OK) != 0)
        peer.clear(); // not installed here
    const std::string program = positional[0], bare = positional[1], menuAlone = positional[2];
    const int runs = positional.size() > 3 ? std::atoi(positional[3].c_str()) : 20;
    const int rounds = positional.size() > 4 ? std::atoi(positional[4].c_str()) : 5;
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
    bench::MapWatcher mapWatcher;

    // Each start taking its turn in one list, every program on every font set, and the turns
    // rotated from one round to the next, keeps a drift in the machine's load out of the ratios.
    struct Turn {
        const std::string* program;
        Sample* sample;
        const FontSet* set;
    };
    std::vector<Turn> turns;
    for (FontSet& set : fontSets) {
        set.oursMapped.mapped = set.bareMapped.mapped = set.peerMapped.mapped = &mapWatcher;
        turns.insert(turns.end(), {{&program, &set.ours, &set},
                                   {&bare, &set.yardstick, &set},
                                   {&menuAlone, &set.menu, &set}});
        if (!peer.empty() && mapWatcher.connected())
            turns.insert(turns.end(), {{&program, &set.oursMapped, &set},
                                       {&bare, &set.bareMapped, &set},
                                       {&peer, &set.peerMapped, &set}});
    }
    // One unmeasured run of each fills the file caches, as any start after the first would find
    // them.
    bool ok = true;
    for (const Turn& turn : turns) {
        Sample warmUp;
        warmUp.mapped = turn.sample->mapped;
        turn.set->use();
        ok = ok && sampleStartup(*turn.program, warmUp);
    }
    for (int i = 0; ok && i < runs; ++i)
        for (std::size_t t = 0; ok && t < turns.size(); ++t) {
            const Turn& turn = turns[(t + std::size_t(i)) % turns.size()];
            turn.set->use();
            ok = sampleStartup(*turn.program, *turn.sample);
        }
    if (ok) {
        bench::printStartupHeader(runs);
        for (const FontSet& set : fontSets)
            printFontSet(set);
        if (fontSets.size() > 1)
            printFontSetsCompared(fontSets.front(), fontSets.back());
        if (!peer.empty() && mapWatcher.connected())
            for (const FontSet& set : fontSets)
                printAgainstPeer(set, peerName);
        std::fflush(stdout);
    }
    // Inside the program, on each font set in turn: the preparation, and the openings of a
    // whole lesson, where a first opening's time goes beside a later one's.
    for (const FontSet& set : fontSets) {
        if (!ok)
            break;
        set.use();
        if (fontSets.size() > 1)
            std::printf("\n\nInside the program, on %s:\n", set.name.c_str());
        ok = measureInside(program, set.menu, runs, rounds);
        std::fflush(stdout);
    }
    bus.stop();
    display.stop();
    if (!runtimeDirectory.empty())
        rmdir(runtimeDirectory.c_str());
    return ok ? 0 : 1;
}
