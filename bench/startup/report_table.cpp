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
    std::printf("\nStart-up on Xvfb: from exec to the first window's first frame on the X server;\n"
                "%d starts of each of three programs, taking turns: Ёмкостник; its main menu\n"
                "alone, as the program makes it (its texts, fonts and menu bar, no icon); and a\n"
                "bare Qt Widgets program (QApplication and one shown QWidget). Medians.\n",
                runs);
}

void printComparisonHeader(const char* title, const char* ours, const char* yardstick)
{
    std::printf(*title ? "\n%s\n\n" : "\n", title);
    printRow(
        {{"", 22}, {ours, 11}, {yardstick, 11}, {"ratio", 7}, {"difference", 11}, {"goal", 20}});
}

void printComparison(const Figure& figure, const char* goal, bool met)
{
    const double ours = median(figure.ours), yardstick = median(figure.yardstick);
    const std::string unit = std::string(" ") + figure.unit;
    printRow({{figure.name, 22},
              {format("%.1f", ours) + unit, 11},
              {format("%.1f", yardstick) + unit, 11},
              {format("%.2f ×", ours / yardstick), 7},
              {format("%+.1f", ours - yardstick) + unit, 11},
              {goal, 20},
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
                "played each time; a first opening builds the window. Medians.\n\n",
                rounds);
    printRow({{"", 40}, {"median", 9}, {"of", 5}, {"goal", 8}});
    const auto row = [&](const char* name, const std::vector<double>& values, double goal) {
        if (values.empty())
            return;
        const double middle = median(values);
        printRow({{name, 40},
                  {format(middle < 1 ? "%.3f ms" : "%.1f ms", middle), 9},
                  {std::to_string(values.size()), 5},
                  {format(goal < 1 ? "≤ %.1f ms" : "≤ %.0f ms", goal), 8},
                  {verdict(middle <= goal), 6}});
    };
    row("open a puzzle window, first opening", timings["open-first"], 10);
    row("open a puzzle window, later openings", timings["open-again"], 5);
    row("pour click handled and repainted", timings["pour"], 0.5);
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

} // namespace bench
