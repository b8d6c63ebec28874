// A vessel's drawing and where a window shows it; the level bar's columns and scale follow.
#pragma once

#include "resources/picture_table.h"

#include <QRect>

namespace emk {

// The beaker outline, one drawing at three heights: a rim band, lips curving in, straight
// walls and a flat bottom band, all one stroke thick, white inside.
namespace vessel_drawing {
inline constexpr int kWidth = 174;
inline constexpr int kStroke = 5;
inline constexpr int kRimLeft = 3; // the rim runs from here to the mirrored column
inline constexpr int kRimTop = 4;
inline constexpr int kWallLeft = 23; // the left wall's first column; the right wall mirrors it
inline constexpr int kWallsStraightFrom = 27;
inline constexpr int kInsideLeft = kWallLeft + kStroke;         // first white column
inline constexpr int kInsideEnd = kWidth - kWallLeft - kStroke; // first column of the right wall
} // namespace vessel_drawing

struct VesselDrawing {
    pictures::Id picture;
    int bottomBand; // first row of the bottom band
};

inline constexpr VesselDrawing kShortVessel{pictures::VesselShort, 144};
inline constexpr VesselDrawing kMiddleVessel{pictures::VesselMiddle, 216};
inline constexpr VesselDrawing kTallVessel{pictures::VesselTall, 274};

// One vessel in one window: its drawing stretched into a box, and the row every non-empty bar
// stands on, inside the drawing's bottom band as stretched.
struct VesselSlot {
    const VesselDrawing* drawing;
    QRect box;
    int bottomLine; // the first row below the bar

    // The bar covers the drawing's inside as stretched into the box, to the nearest pixel.
    constexpr int barLeft() const { return box.left() + stretched(vessel_drawing::kInsideLeft); }
    constexpr int barWidth() const
    {
        return stretched(vessel_drawing::kInsideEnd) - stretched(vessel_drawing::kInsideLeft);
    }

private:
    constexpr int stretched(int column) const
    {
        const int width = vessel_drawing::kWidth;
        return (2 * column * box.width() + width) / (2 * width);
    }
};

} // namespace emk
