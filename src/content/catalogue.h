// The eight puzzles, addressed by their place: the order of the main menu's button numbers.
#pragma once

#include "content/puzzle.h"

#include <span>

namespace emk {

inline constexpr int kPuzzleCount = 8;

std::span<const Puzzle> catalogue();

} // namespace emk
