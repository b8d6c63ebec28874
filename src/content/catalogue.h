// The eight puzzles in window order, Form2 … Form9.
#pragma once

#include "content/puzzle.h"

#include <span>

namespace emk {

std::span<const Puzzle> catalogue();

// window: 2 … 9.
const Puzzle& puzzleForWindow(int window);

} // namespace emk
