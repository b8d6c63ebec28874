// Where everything stands in a puzzle window, in client pixels, and which pictures it shows.
#pragma once

#include "content/puzzle.h"
#include "layout/vessel_slot.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>

namespace emk {

struct PictureSpot {
    pictures::Id picture;
    QRect box;
};

// Left and width of Button1 … Button6; the longer the supply's name, the wider its buttons.
struct PourButtonSpan {
    int left;
    int width;
};
using PourButtonColumns = std::array<PourButtonSpan, kPourButtons>;

struct PuzzleLayout {
    PuzzleId id;
    QPoint screenPosition; // of the window's frame
    QSize clientSize;
    QSize memoSize;
    int gridTop;
    int pixelsPerLitre;                // one scale for all the puzzle's vessels
    std::array<VesselSlot, 3> vessels; // A, B, C; C's drawing is null in two-vessel windows
    std::optional<PictureSpot> supply; // two-vessel windows, in vessel C's place
    PictureSpot story;
    std::optional<PictureSpot> secondStory;
    const PourButtonColumns* pourButtons;
};

// What the two families differ in, beyond their rows.
struct FamilyLayout {
    std::array<QPoint, 3> letters; // under A, B and C
    int gridHeight;
    int rowHeaderWidth; // the step table's column 0
};

// What every puzzle window shares.
namespace shared_layout {
inline constexpr QPoint kMemo{16, 8};
inline constexpr int kLetterHeight = 20;
inline constexpr QRect kRestartButton{392, 352, 75, 25};
inline constexpr QRect kMessage{104, 404, 328, 19};
inline constexpr int kGridLeft = 16, kGridWidth = 464;
inline constexpr int kPourTopRow = 336, kPourBottomRow = 368, kPourButtonHeight = 25;
// Steps 1 … 24.
inline constexpr std::array<int, kStepColumns> kStepColumnWidths = {
    26, 28, 28, 26, 29, 30, 30, 30, 28, 27, 31, 29, 28, 32, 32, 31, 32, 32, 32, 30, 31, 31, 32, 30};
} // namespace shared_layout

const PuzzleLayout& puzzleLayout(PuzzleId id);
const FamilyLayout& familyLayout(Family family);

// A vessel's level bar for the litres it holds; empty when the vessel is.
QRect levelBarRect(const PuzzleLayout& layout, int vessel, int litres);

} // namespace emk
