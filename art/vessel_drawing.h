// The vessel outline drawn pixel by pixel: three flat colours, no anti-aliasing.
#pragma once

#include <QImage>

namespace art {

// A beaker 174 px wide and `height` px high whose 5-px bottom band starts at row `bottomRow`.
QImage vesselDrawing(int height, int bottomRow);

} // namespace art
