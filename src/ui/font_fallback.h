// Characters a text box is given that none of the program's fonts has: the system's font for
// each of them joins the program's fonts, so that a pasted character is drawn as elsewhere.
#pragma once

#include <QFont>
#include <QString>

namespace emk {

// Adds, for every character of the text that the font cannot draw with the fonts the program
// holds, the system font that fontconfig would draw it in. Returns whether any was added, and
// so whether text already laid out in that font should be laid out again.
bool holdFontsFor(const QString& text, const QFont& font);

} // namespace emk
