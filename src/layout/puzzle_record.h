// All the program knows of one puzzle, from its identity: the content, the window's geometry
// and pictures, and its row on the main menu. Each part stays in the layer that owns it.
#pragma once

#include "content/puzzle.h"
#include "layout/main_menu_layout.h"
#include "layout/puzzle_layout.h"

namespace emk {

struct PuzzleRecord {
    PuzzleId id;
    const Puzzle& content;      // texts, vessels in litres, goal
    const PuzzleLayout& window; // its window's geometry and which pictures it shows where
    const FamilyLayout& family; // what it shares with the puzzles of its family
    const MenuRow& menu;        // its button and solved mark on the main menu
};

PuzzleRecord puzzleRecord(PuzzleId id);

} // namespace emk
