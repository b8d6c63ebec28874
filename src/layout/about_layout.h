// Where the About window stands and where its picture goes, in pixels.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace emk::about_layout {

inline constexpr QPoint kScreenPosition{291, 145};
inline constexpr QSize kClientSize{346, 336};
inline constexpr QRect kPicture{8, 80, 80, 82};

} // namespace emk::about_layout
