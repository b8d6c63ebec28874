// Where everything stands in a puzzle window, in client pixels, and which pictures it shows.
#pragma once

#include "content/puzzle.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace emk {

// A picture box and the built-in picture it shows; no resource means no picture box at all.
struct PictureSpot {
    QRect box;
    const char* resource = nullptr;
};

struct PuzzleGeometry {
    int window;            // 2 … 9
    QPoint screenPosition; // of the window's frame
    QSize clientSize;
    QSize memoSize;
    int gridTop;
    PictureSpot image1; // vessel A
    PictureSpot image2; // vessel C, or the supply
    PictureSpot image3; // vessel B
    PictureSpot image4; // the story's heroes
    PictureSpot image5; // window 3's second hero
    // Left and width of Button1 … Button6; the captions decide how wide they must be.
    const std::array<std::pair<int, int>, kPourButtons>* pourButtons;
};

struct FamilyGeometry {
    int bar2Left, bar2Width;
    QPoint letterB;
    int bar3Left, bar3Width; // three-vessel windows only
    QPoint letterC;          // three-vessel windows only
    int gridHeight;
    int rowHeaderWidth; // the step table's column 0
};

namespace shared_geometry {
inline constexpr QPoint kMemo{16, 8};
inline constexpr int kBar1Left = 87, kBar1Width = 66;
inline constexpr QPoint kLetterA{112, 312};
inline constexpr int kLetterHeight = 20;
inline constexpr QRect kRestartButton{392, 352, 75, 25};
inline constexpr QRect kMessage{104, 404, 328, 19};
inline constexpr int kGridLeft = 16, kGridWidth = 464;
inline constexpr int kPourTopRow = 336, kPourBottomRow = 368, kPourButtonHeight = 25;
// Steps 1 … 24.
inline constexpr std::array<int, kStepColumns> kStepColumnWidths = {
    26, 28, 28, 26, 29, 30, 30, 30, 28, 27, 31, 29, 28, 32, 32, 31, 32, 32, 32, 30, 31, 31, 32, 30};
} // namespace shared_geometry

const PuzzleGeometry& puzzleGeometry(int window);
const FamilyGeometry& familyGeometry(Family family);

} // namespace emk
