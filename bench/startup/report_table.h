// Bench-only: the start-up bench's tables, medians beside the goals.
#pragma once

#include <string>
#include <vector>

namespace bench {

double median(std::vector<double> values);

struct Figure {
    const char* name;
    const char* unit;
    std::vector<double> ours, yardstick;
};

void printStartupHeader(int runs);
// A table of one program measured against another, under its title, if any.
void printComparisonHeader(const char* title, const char* ours, const char* yardstick);
// One row of such a table; an empty goal prints no verdict.
void printComparison(const Figure& figure, const char* goal, bool met);
// The interaction probe's "what window milliseconds" lines as a table, where an opening's time
// goes, and the peak RSS of those runs, each a whole lesson, against the one once prepared.
void printInteraction(const std::string& output, int rounds,
                      const std::vector<double>& lessonPeakRssMiB, double preparedPeakRssMiB);

// What the runs until every window is prepared, and the runs with a click during it, report.
struct Preparation {
    std::vector<double> preparedMs;    // from the first frame to the last step
    std::vector<double> longestWaitMs; // the longest any input waited, one for each run
    std::vector<double> waitMs;        // every wait of every run
    std::vector<double> longestHoldMs; // the main thread's longest processor time behind one
    std::vector<double> peakRssMiB, cpuMs;
    std::vector<double> clickWaitMs; // a press's wait for the main thread
    std::vector<double> clickOpenMs; // from the click to the window's first frame
};
// The probe's "prepared" and "wait" lines; false if it failed.
bool readPreparation(const std::string& output, Preparation& preparation);
// The probe's "click-wait" and "click-open" lines; false if it failed.
bool readClick(const std::string& output, Preparation& preparation);
void printPreparation(const Preparation& preparation, double menuAloneRssMiB);

} // namespace bench
