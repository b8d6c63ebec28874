// Where everything stands on the main menu, in client pixels: the heading, and each puzzle's
// button with its solved mark.
#pragma once

#include "content/puzzle_id.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace emk {

struct MenuRow {
    PuzzleId id;
    QRect button;
    int markTop; // the solved mark's, at kMarkLeft
};

namespace main_menu_layout {

inline constexpr QPoint kScreenPosition{321, 138}; // of the window's frame
inline constexpr QSize kClientSize{317, 369};      // below the menu bar
inline constexpr QPoint kHeading{96, 8};
inline constexpr int kButtonLeft = 16, kMarkLeft = 208;
inline constexpr int kMarkPixels = 21; // the mark's font height

// One row per puzzle, at its identity's place, which is the buttons' numbering; on screen they
// stand in another order.
inline constexpr std::array<MenuRow, kPuzzleCount> kRows = {{
    {PuzzleId::Honey, {kButtonLeft, 128, 179, 24}, 128},
    {PuzzleId::Heroes, {kButtonLeft, 168, 179, 25}, 168},
    {PuzzleId::Milk, {kButtonLeft, 248, 179, 25}, 248},
    {PuzzleId::Fence, {kButtonLeft, 288, 179, 25}, 288},
    {PuzzleId::Jam, {kButtonLeft, 88, 179, 25}, 88},
    {PuzzleId::Potion, {kButtonLeft, 48, 179, 25}, 48},
    {PuzzleId::Soup, {kButtonLeft, 206, 180, 25}, 208},
    {PuzzleId::Sponge, {kButtonLeft, 328, 179, 25}, 328},
}};
static_assert(rowsByIdentity(kRows));

} // namespace main_menu_layout

constexpr const MenuRow& menuRow(PuzzleId id)
{
    return main_menu_layout::kRows[static_cast<std::size_t>(placeOf(id))];
}

} // namespace emk
