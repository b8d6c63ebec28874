// Bench-only: the start-up bench's tables, their columns padded by characters.
#include "report_table.h"

#include "padded.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

namespace bench {

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

namespace {

const char* verdict(bool met)
{
    return met ? "met" : "MISSED";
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

} // namespace

void printStartupHeader(int runs)
{
    std::printf("\nStart-up on Xvfb: from exec to the main menu's first frame on the X server;\n"
                "%d starts of each program, taking turns with a bare Qt Widgets program\n"
                "(QApplication and one shown QWidget). Medians.\n\n",
                runs);
    printRow({{"", 22},
              {"Ёмкостник", 11},
              {"bare", 11},
              {"ratio", 7},
              {"difference", 11},
              {"goal", 15}});
}

void printMenuAloneHeader()
{
    std::printf("\nThe main menu alone, as the program makes it (its texts and menu bar, no other\n"
                "window, no icon), in the same turns: the share of the difference that any\n"
                "window of these texts has over a bare one.\n\n");
    printRow({{"", 22}, {"menu alone", 11}, {"bare", 11}, {"ratio", 7}, {"difference", 11}});
}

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

namespace {

// Grouped by what.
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

} // namespace

void printInteraction(const std::string& output, int rounds)
{
    auto timings = interactionTimings(output);
    std::printf("\nInside the program: from the click to the window's next frame on the X server;\n"
                "each puzzle window opened from its menu button %d time(s), its shortest solution\n"
                "played each time. Medians.\n\n",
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

} // namespace bench
