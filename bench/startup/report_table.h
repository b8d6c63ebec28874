// Bench-only: the start-up bench's tables, medians beside the goals.
#pragma once

#include <string>
#include <vector>

namespace bench {

double median(std::vector<double> values);

struct Figure {
    const char* name;
    const char* unit;
    std::vector<double> ours, bare;
};

void printStartupHeader(int runs);
// The second table: the main menu alone against the same bare window.
void printMenuAloneHeader();
// One row of the start-up table; an empty goal prints no verdict.
void printComparison(const Figure& figure, const char* goal, bool met);
// The interaction probe's "what window milliseconds" lines as a table.
void printInteraction(const std::string& output, int rounds);

} // namespace bench
