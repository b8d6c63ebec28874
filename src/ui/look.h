// The look every window of the program shares: background and fonts; the fixed colours are
// the design's, in layout/colours.h.
#pragma once

#include "layout/colours.h"

#include <QColor>
#include <QFont>

class QMenuBar;
class QWidget;

namespace emk::look {

inline constexpr int kWindowFontPixels = 16;

// The desktop theme's tooltip background where every text stays readable on it, else the
// designed pale yellow.
QColor windowBackground();

// "Arial", or the family drawn in its metrics that stands in for it on this machine.
QString arialFamily();
QFont arial(int pixelSize, QFont::Weight weight = QFont::Normal, bool italic = false);

// Background and window font (Arial 16 px) of a top-level window; its controls inherit both.
void applyWindowLook(QWidget* window);

// The desktop's menu font, and texts readable on the window's background.
void applyMenuBarLook(QMenuBar* bar);

// The contrast of two colours as WCAG 2 measures it, from 1 (alike) to 21 (black and white),
// whichever of them is the lighter: what the windows' texts are held to, 4.5 at least.
double contrastRatio(QRgb a, QRgb b);

// A control's own font and text colour, e.g. a bold green label.
void setTextLook(QWidget* control, const QFont& font, QRgb colour);

} // namespace emk::look
