// The eight puzzles' content, one row each, addressed by the puzzle's identity.
#pragma once

#include "content/puzzle.h"

#include <span>

namespace emk {

// In identity order: catalogue()[placeOf(id)] is the puzzle id.
std::span<const Puzzle> catalogue();
const Puzzle& puzzle(PuzzleId id);

} // namespace emk
