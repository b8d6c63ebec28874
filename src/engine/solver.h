// Shortest winning button sequences, found by pressing the same buttons the pupil presses.
#pragma once

#include "content/puzzle.h"

#include <optional>
#include <vector>

namespace emk {

// Breadth-first search from a freshly restarted window. Returns the pour buttons (1 … 6) of
// a shortest sequence that meets the goal, or nothing when no sequence does.
std::optional<std::vector<int>> shortestSolution(const Puzzle& puzzle);

} // namespace emk
