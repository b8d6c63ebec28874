// The fonts the program's texts are drawn from: on Linux, fontconfig's font set narrowed to the
// faces the program draws, with the system's rules for drawing them kept; elsewhere the
// system's fonts as they are.
#pragma once

#include <string>
#include <vector>

namespace emk {

// The families the program draws its texts in.
struct DrawnFamilies {
    // The program's own designed faces, each kept where the system has it under that name.
    std::vector<std::string> designed;
    // The desktop's fonts (the menu bar's, the default), each kept as fontconfig resolves it:
    // an alias such as "Sans Serif" stands for the family the system's rules put first for it.
    std::vector<std::string> desktop;
};

// Before anything reads the fonts: of every font fontconfig finds, through the configuration
// every program on this machine reads (the system's files, the user's own, FONTCONFIG_FILE),
// only the faces of these families stay in the set the program's font database is made of.
// Hinting, antialiasing and substitutions still come from that configuration. Thousands of
// installed fonts then cost a start-up nothing but fontconfig's reading of its caches, which
// are given back once the faces kept are copied out of them.
// Returns whether the set was narrowed (not where fontconfig is not the font database).
bool holdOnlyFontsOf(const DrawnFamilies& families);

// For each of the characters, the file of the font the system would draw it in, for a text in
// the given family, among every font the system has: fontconfig's own order for the family,
// the first font that has the character; empty where no font has it, or fontconfig is not
// used. Every installed font is read for it: a call costs what a start of fontconfig costs.
std::vector<std::string> systemFontFilesFor(const std::u32string& characters,
                                            const std::string& family);

} // namespace emk
