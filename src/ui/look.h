// The look every window of the program shares: background, fonts and the few fixed colours.
#pragma once

#include <QColor>
#include <QFont>

class QMenuBar;
class QPalette;
class QWidget;

namespace emk::look {

inline constexpr int kWindowFontPixels = 16;

// Success texts: the main menu's solved marks, the completion message, the About credit.
inline constexpr QRgb kGreen = qRgb(0, 128, 0);
inline constexpr QRgb kBlue = qRgb(0, 0, 255);
inline constexpr QRgb kDarkRed = qRgb(128, 0, 0);
// The About title: the desktop-background colour, which Qt has no palette role for.
inline constexpr QRgb kDesktopBlue = qRgb(0, 78, 152);
inline constexpr QRgb kBarFill = qRgb(231, 205, 118);

// The desktop theme's tooltip background where every text stays readable on it, else pale
// yellow 255, 255, 225.
QColor windowBackground();
QColor backgroundFor(const QPalette& desktop);

// Texts drawn straight on that background, as the menu bar's: the theme's tooltip text where
// the background is the theme's, else black.
QColor windowText();
QColor windowTextFor(const QPalette& desktop);

// "Arial", or the family drawn in its metrics that stands in for it on this machine.
QString arialFamily();
QFont arial(int pixelSize, QFont::Weight weight = QFont::Normal, bool italic = false);

// Background and window font (Arial 16 px) of a top-level window; its controls inherit both.
void applyWindowLook(QWidget* window);

// The desktop's menu font, and texts readable on the window's background.
void applyMenuBarLook(QMenuBar* bar);

// A control's own font and text colour, e.g. a bold green label.
void setTextLook(QWidget* control, const QFont& font, QRgb colour);

} // namespace emk::look
