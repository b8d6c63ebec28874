// The object names of the windows and controls that belong to one puzzle, by its identity: the
// only place where the window numbers 2 … 9 are made.
#pragma once

#include "content/puzzle_id.h"

#include <QString>

namespace emk::names {

// "Form2" … "Form9".
inline QString puzzleForm(PuzzleId id)
{
    return QStringLiteral("Form%1").arg(placeOf(id) + 2);
}

// The main menu's button that opens the puzzle, "Button1" … "Button8".
inline QString menuButton(PuzzleId id)
{
    return QStringLiteral("Button%1").arg(placeOf(id) + 1);
}

// The main menu's label that carries the puzzle's solved mark, "Label2" … "Label9".
inline QString solvedMark(PuzzleId id)
{
    return QStringLiteral("Label%1").arg(placeOf(id) + 2);
}

// A control numbered by kind within its window: numbered("Button", 7) is "Button7".
inline QString numbered(const char* kind, int number)
{
    return QLatin1String(kind) + QString::number(number);
}

} // namespace emk::names
