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
// The interaction probe's "what window milliseconds" lines as a table.
void printInteraction(const std::string& output, int rounds);

} // namespace bench
