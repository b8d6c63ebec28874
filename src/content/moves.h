// What each pour button does in either family, and the texts made from it.
#pragma once

#include "content/puzzle.h"

#include <string>

namespace emk {

enum class MoveKind { Pour, Empty, Fill };

// Pour: from → to. Empty: from → the drain. Fill: the supply → to.
struct Move {
    MoveKind kind;
    Vessel from;
    Vessel to;
};

// button: 1 … 6.
Move moveOf(Family family, int button);

// "A->B", "A->бочка", "кран->A", "С->B" …: the vessel C is the Cyrillic Es.
std::string pourCaption(const Puzzle& puzzle, int button);

// "A", "B" or the Cyrillic "С".
std::string_view vesselLetter(int vessel);

// The step table's row header, e.g. "3-литровый".
std::string rowHeader(const Puzzle& puzzle, int vessel);

} // namespace emk
