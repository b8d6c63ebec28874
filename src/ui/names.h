// The object names of the windows and controls that belong to one puzzle, by its place in the
// catalogue: the only place where the window numbers 2 … 9 are made.
#pragma once

#include <QString>

namespace emk::names {

// "Form2" … "Form9".
inline QString puzzleForm(int index)
{
    return QStringLiteral("Form%1").arg(index + 2);
}

// The main menu's button that opens the puzzle, "Button1" … "Button8".
inline QString menuButton(int index)
{
    return QStringLiteral("Button%1").arg(index + 1);
}

// The main menu's label that carries the puzzle's solved mark, "Label2" … "Label9".
inline QString solvedMark(int index)
{
    return QStringLiteral("Label%1").arg(index + 2);
}

// A control numbered by kind within its window: numbered("Button", 7) is "Button7".
inline QString numbered(const char* kind, int number)
{
    return QLatin1String(kind) + QString::number(number);
}

} // namespace emk::names
