// What makes one puzzle its own: texts, vessels in litres, the supply's names and the goal.
#pragma once

#include "content/puzzle_id.h"

#include <span>
#include <string_view>

namespace emk {

enum class Family { TwoVessel, ThreeVessel };

// A vessel's index is its step-table row minus one: A = row 1, B = row 2, C = row 3.
enum Vessel : int { VesselA = 0, VesselB = 1, VesselC = 2 };

inline constexpr int kMaxVessels = 3;
inline constexpr int kPourButtons = 6;  // Button1 … Button6
inline constexpr int kStepColumns = 24; // step-table columns 1 … 24

struct GoalCell {
    Vessel vessel;
    int litres;
};

struct Puzzle {
    PuzzleId id;
    Family family;
    std::string_view menuCaption; // its button's caption on the main menu
    std::string_view caption;     // the window's own caption
    std::span<const std::string_view> story;
    std::span<const int> capacities; // litres of A, B and, in three-vessel puzzles, C
    // Two-vessel puzzles: what the vessels are filled from and emptied into. Window 9 fills from
    // a tap and empties into a sink; the others use one word for both.
    std::string_view supply = {};
    std::string_view drain = {};
    std::span<const GoalCell> goal; // one or two cells, all of which must hold at once
};

inline constexpr std::string_view kCompletionMessage = "Молодец! Ты справился с заданием!";

constexpr int vesselCount(const Puzzle& p)
{
    return static_cast<int>(p.capacities.size());
}

constexpr int capacity(const Puzzle& p, int vessel)
{
    return p.capacities[static_cast<std::size_t>(vessel)];
}

} // namespace emk
