// The vessel outline drawn pixel by pixel: three flat colours, no anti-aliasing.
#pragma once

#include "resources/picture_table.h"

#include <QImage>

namespace art {

// One of the three vessel drawings, as the windows' vessel slots describe it, at 1× or a whole
// multiple for high-resolution screens.
QImage vesselDrawing(emk::pictures::Id picture, int scale);

} // namespace art
