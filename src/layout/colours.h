// Every fixed colour of the design: the windows draw with them, art/ paints the vessel drawings
// with them, and the tests check the pictures against them.
#pragma once

#include <QRgb>

namespace emk::colours {

// The windows' background where the desktop gives no light tooltip colour, and the ground
// the vessel drawings stand on, so that a drawing has no visible edge.
inline constexpr QRgb kBackground = qRgb(255, 255, 225);

// The vessel drawings: a blue outline, white inside.
inline constexpr QRgb kVesselOutline = qRgb(63, 72, 204);
inline constexpr QRgb kVesselInside = qRgb(255, 255, 255);

// A level bar: sandy, with a black outline.
inline constexpr QRgb kBarFill = qRgb(231, 205, 118);
inline constexpr QRgb kBarOutline = qRgb(0, 0, 0);

// Success texts: the main menu's solved marks, the completion message, the About credit.
inline constexpr QRgb kGreen = qRgb(0, 128, 0);
// The main menu's heading and the About window's note.
inline constexpr QRgb kBlue = qRgb(0, 0, 255);
// The vessels' letters A, B and C under their drawings.
inline constexpr QRgb kDarkRed = qRgb(128, 0, 0);
// The About title: the desktop-background colour, which Qt has no palette role for.
inline constexpr QRgb kDesktopBlue = qRgb(0, 78, 152);

} // namespace emk::colours
