// Bench-only: the programs the start-up bench runs, and the servers it runs them against.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

// CLOCK_MONOTONIC, the clock the probes in the programs print.
double monotonicMs();

struct Run {
    double startMs = 0; // the parent's clock just before the child is spawned
    std::string output;
    double peakRssMiB = 0;
    double cpuMs = 0; // user and system time of the child
    bool ok = false;
};

// Spawns the program with its output on a pipe, reads all of it and reaps the child; a child
// that says nothing for 30 s is killed.
Run runChild(const std::vector<std::string>& command);

// A server the bench starts for itself and stops at the end: it writes one line to the file
// descriptor it is given once it takes connections (Xvfb its display number, dbus-daemon its
// address).
struct Daemon {
    pid_t pid = 0;
    std::string line;

    // "{fd}" in the arguments stands for the descriptor to write to.
    bool start(const std::vector<std::string>& command);
    void stop();
};

} // namespace bench
