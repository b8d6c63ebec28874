// Bench-only: the start-up bench's tables, their columns padded by characters.
#include "report_table.h"

#include "padded.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

namespace bench {

// Takes its argument by value, so sorting leaves the caller's vector alone. An empty vector gives
// 0. For example, {3, 1, 2} gives 2, and {4, 1, 3, 2} sorts to {1, 2, 3, 4} and gives (2 + 3) / 2
// = 2.5.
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

// Text longer than 63 characters is cut off by snprintf.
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
    // The third argument to padded is false only for the first cell. Each cell is followed by two
    // spaces as a gutter.
    for (const auto& [text, width] : cells) {
        line += padded(text, width, !first) + "  ";
        first = false;
    }
    // Trims the last gutter, and any empty trailing cells, so rows without a goal or verdict end
    // at their last text.
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    std::printf("%s\n", line.c_str());
}

} // namespace

void printStartupHeader(int runs)
{
    std::printf("\nStart-up on Xvfb: from exec to the first window's first frame on the X server;\n"
                "%d starts of each of three programs on each font set, taking turns: Ёмкостник;\n"
                "its main menu alone, as the program makes it (its texts, fonts and menu bar, no\n"
                "icon); and a bare Qt Widgets program (QApplication and one shown QWidget).\n"
                "Medians.\n",
                runs);
}

void printComparisonHeader(const char* title, const char* ours, const char* yardstick)
{
    // An empty title prints only a blank line before the column headings.
    std::printf(*title ? "\n%s\n\n" : "\n", title);
    // These widths match the cells printComparison prints, so its rows line up under these
    // headings; its verdict cell has no heading.
    printRow(
        {{"", 22}, {ours, 11}, {yardstick, 11}, {"ratio", 7}, {"difference", 11}, {"goal", 20}});
}

void printComparison(const Figure& figure, const char* goal, bool met)
{
    // For example, medians of 120 for ours and 100 for the yardstick print "1.20 ×" and "+20.0
    // ms". An empty goal leaves the verdict cell blank, whatever met says.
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
    // Each line of the interaction probe reads as "what window value"; the window word is dropped.
    // A line whose third word is not a number, such as the probe's "failed open-first Form2",
    // stops the reading there and drops the rest.
    std::map<std::string, std::vector<double>> timings;
    std::istringstream lines(output);
    std::string what, window;
    double value = 0;
    while (lines >> what >> window >> value)
        timings[what].push_back(value);
    return timings;
}

} // namespace

void printInteraction(const std::string& output, int rounds,
                      const std::vector<double>& lessonPeakRssMiB, double preparedPeakRssMiB)
{
    auto timings = interactionTimings(output);
    std::printf(
        "\nInside the program, once its windows are prepared: from the click to the window's\n"
        "next frame on the X server; each puzzle window opened from its menu button %d\n"
        "time(s) in each of several runs, its shortest solution played each time. Medians.\n\n",
        rounds);
    printRow({{"", 40}, {"median", 9}, {"of", 5}, {"goal", 8}});
    // An empty series prints no row. A median below 1 ms shows three decimals: 0.234 gives "0.234
    // ms", while 3.46 gives "3.5 ms". The goal column follows the same rule: 0.5 gives "≤ 0.5 ms"
    // and 10 gives "≤ 10 ms". The row is met when the median is at most the goal.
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
    // Printed only when both series exist. For example, 6 ms first against 4 ms later gives "1.50
    // ×", which is met.
    if (!timings["open-first"].empty() && !timings["open-again"].empty()) {
        const double ratio = median(timings["open-first"]) / median(timings["open-again"]);
        printRow({{"first opening against a later one", 40},
                  {format("%.2f ×", ratio), 9},
                  {"", 5},
                  {"≤ 1.5 ×", 8},
                  {verdict(ratio <= 1.5), 6}});
    }
    row("pour click handled and repainted", timings["pour"], 0.5);
    if (!lessonPeakRssMiB.empty()) {
        const double lesson = median(lessonPeakRssMiB);
        printRow({{"peak RSS of a whole lesson", 40},
                  {format("%.1f MiB", lesson), 9},
                  {std::to_string(lessonPeakRssMiB.size()), 5}});
        // Met only when the prepared program's peak RSS is no higher than the lesson's median; for
        // example, 58.0 MiB against 60.0 MiB prints "-2.0 MiB".
        printRow({{"  once prepared, against it", 40},
                  {format("%+.1f MiB", preparedPeakRssMiB - lesson), 9},
                  {"", 5},
                  {"≤ +0", 8},
                  {verdict(preparedPeakRssMiB <= lesson), 6}});
    }
    const std::vector<double>& natives = timings["native-windows"];
    if (!natives.empty()) {
        // The largest count over every puzzle window in every run, so one window with two native
        // windows misses the goal of 1.
        const double most = *std::max_element(natives.begin(), natives.end());
        printRow({{"native windows made per puzzle window", 40},
                  {format("%.0f", most), 9},
                  {std::to_string(natives.size()), 5},
                  {"1", 8},
                  {verdict(most <= 1), 6}});
    }
    std::printf("\nWhere an opening's time goes, medians: the click (the window's show), the wait\n"
                "for its paint, the paint, from the paint to the frame on the server; the main\n"
                "thread's processor time and the page faults from the click to the frame.\n\n");
    printRow({{"", 20},
              {"show", 9},
              {"wait", 9},
              {"paint", 9},
              {"to server", 9},
              {"CPU", 9},
              {"faults", 7}});
    // The "expose" step fills the "wait" column. A missing step has an empty series, whose median
    // is 0, so it prints "0.00 ms" and not nothing.
    for (const char* opening : {"open-first", "open-again"}) {
        const std::string name = opening;
        const auto ms = [&](const char* step) {
            return format("%.2f ms", median(timings[name + "-" + step]));
        };
        printRow({{name == "open-first" ? "first opening" : "later openings", 20},
                  {ms("show"), 9},
                  {ms("expose"), 9},
                  {ms("paint"), 9},
                  {ms("server"), 9},
                  {ms("cpu"), 9},
                  {format("%.0f", median(timings[name + "-faults"])), 7}});
    }
}

bool readPreparation(const std::string& output, Preparation& preparation)
{
    std::istringstream lines(output);
    std::string what;
    double value = 0;
    bool prepared = false;
    double longest = 0, longestHold = 0;
    // Reads "what value" pairs from the preparation probe. Its "failed no preparation" line stops
    // the reading at "no".
    while (lines >> what >> value) {
        if (what == "prepared") {
            preparation.preparedMs.push_back(value);
            prepared = true;
        } else if (what == "wait") {
            preparation.waitMs.push_back(value);
            longest = std::max(longest, value);
        } else if (what == "hold") {
            // Unlike the waits, the holds are not kept one by one; only each run's longest is.
            longestHold = std::max(longestHold, value);
        }
    }
    // Pushed even when the run never printed "prepared", so a run without pings adds 0 to both
    // series.
    preparation.longestWaitMs.push_back(longest);
    preparation.longestHoldMs.push_back(longestHold);
    return prepared;
}

bool readClick(const std::string& output, Preparation& preparation)
{
    std::istringstream lines(output);
    std::string what;
    double value = 0;
    bool opened = false;
    // Lines such as "click-steps-before" are read and ignored, while "failed no frame" stops the
    // reading at "no".
    while (lines >> what >> value) {
        if (what == "click-wait")
            preparation.clickWaitMs.push_back(value);
        else if (what == "click-open") {
            preparation.clickOpenMs.push_back(value);
            opened = true;
        }
    }
    return opened;
}

void printPreparation(const Preparation& preparation, double menuAloneRssMiB)
{
    std::printf(
        "\nThe windows' preparation after the main menu's first frame, %zu runs until every\n"
        "window is prepared, input sent to the main thread every 0.5 to 1.5 ms meanwhile;\n"
        "then %zu runs with a click on a main-menu button at a moment drawn from the\n"
        "preparation's time. Medians, the longest of all beside them.\n\n",
        preparation.preparedMs.size(), preparation.clickWaitMs.size());
    printRow({{"", 40}, {"median", 9}, {"longest", 9}, {"goal", 8}});
    // An empty series prints no row. A row with an empty goal shows no verdict, so the true passed
    // for those rows is never printed.
    const auto row = [](const char* name, const std::vector<double>& values, const char* unit,
                        const char* goal, bool met) {
        if (values.empty())
            return;
        const double longest = *std::max_element(values.begin(), values.end());
        const std::string suffix = std::string(" ") + unit;
        printRow({{name, 40},
                  {format("%.1f", median(values)) + suffix, 9},
                  {format("%.1f", longest) + suffix, 9},
                  {goal, 8},
                  {*goal ? verdict(met) : "", 6}});
    };
    row("preparation, first frame to last step", preparation.preparedMs, "ms", "", true);
    row("CPU time, all threads, until prepared", preparation.cpuMs, "ms", "", true);
    row("peak RSS once prepared", preparation.peakRssMiB, "MiB", "", true);
    // For example, 62.0 MiB prepared against 55.5 MiB for the menu alone prints "+6.5 MiB". An
    // empty series counts as 0 here.
    const double rss = median(preparation.peakRssMiB);
    printRow(
        {{"  against the main menu alone", 40}, {format("%+.1f MiB", rss - menuAloneRssMiB), 9}});
    // Judged on the median of the runs' longest waits, not on the longest of all printed beside
    // it, so a single slow run can show beside "met".
    row("longest wait of input, each run", preparation.longestWaitMs, "ms", "≤ 5 ms",
        median(preparation.longestWaitMs) <= 5);
    row("wait of input, all of it", preparation.waitMs, "ms", "", true);
    row("longest hold, main thread CPU, each run", preparation.longestHoldMs, "ms", "≤ 5 ms",
        median(preparation.longestHoldMs) <= 5);
    row("a click's press waiting", preparation.clickWaitMs, "ms", "≤ 5 ms",
        median(preparation.clickWaitMs) <= 5);
    row("that window, click to first frame", preparation.clickOpenMs, "ms", "", true);
}

} // namespace bench
