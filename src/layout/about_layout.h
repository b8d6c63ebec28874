// Where the About window stands and where its texts and picture go, in client pixels.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace emk::about_layout {

inline constexpr QPoint kScreenPosition{291, 145}; // of the window's frame
inline constexpr QSize kClientSize{346, 336};
// The title is centred in its box: sized to its text it would stand well left of the middle.
inline constexpr QRect kTitle{80, 16, 191, 20};
inline constexpr QPoint kVersion{160, 48}; // sized to its text
inline constexpr QRect kPicture{8, 80, 80, 82};
inline constexpr QRect kCredit{82, 74, 228, 96}; // centred, wrapped
inline constexpr QRect kNote{16, 176, 318, 152};

} // namespace emk::about_layout
