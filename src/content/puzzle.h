// What makes one puzzle window its own: texts, vessels, pour-button captions and goal.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace emk {

enum class Family { TwoVessel, ThreeVessel };

// A vessel's index is its step-table row minus one: A = row 1, B = row 2, C = row 3.
enum Vessel : int { VesselA = 0, VesselB = 1, VesselC = 2 };

constexpr int kPourButtons = 6;  // Button1 … Button6
constexpr int kStepColumns = 24; // step-table columns 1 … 24

struct VesselData {
    std::string_view rowHeader; // the step table's column 0, e.g. "3-литровый"
    int capacity;               // litres
    int topWhenFull;            // y of a full bar's upper edge, in window client pixels
};

struct GoalCell {
    int row;               // step-table row: 1 = A, 2 = B, 3 = C
    std::string_view text; // the exact text the row must hold in the column just written
};

struct Puzzle {
    int window; // 2 … 9, the window Form2 … Form9
    Family family;
    std::string_view menuCaption; // its button's caption on the main menu
    std::string_view caption;     // the window's own caption
    std::span<const std::string_view> story;
    int pixelsPerLitre;
    std::span<const VesselData> vessels; // A, B and, in three-vessel puzzles, C
    std::array<std::string_view, kPourButtons> pourCaptions;
    std::span<const GoalCell> goal; // one or two cells, all of which must match
    // A shortest winning sequence of pour buttons (1 … 6), as pupils are shown it.
    std::span<const int> shortestSolution;
};

inline constexpr std::string_view kCompletionMessage = "Молодец! Ты справился с заданием!";

constexpr int vesselCount(const Puzzle& p)
{
    return static_cast<int>(p.vessels.size());
}

// The bar of a full vessel: its height, and the row just below it, which every non-empty bar
// of the vessel stands on.
constexpr int fullHeight(const Puzzle& p, int vessel)
{
    return p.vessels[static_cast<std::size_t>(vessel)].capacity * p.pixelsPerLitre;
}
constexpr int bottomLine(const Puzzle& p, int vessel)
{
    return p.vessels[static_cast<std::size_t>(vessel)].topWhenFull + fullHeight(p, vessel);
}

// The main menu's button n opens window n + 1; the window's solved mark goes into label n + 1.
constexpr int menuButtonOf(const Puzzle& p)
{
    return p.window - 1;
}
constexpr int menuMarkLabelOf(const Puzzle& p)
{
    return p.window;
}

} // namespace emk
