// What the data-driven tests share: a row per puzzle, and a play written out for a failure.
#pragma once

#include "design_catalogue.h"

#include <QList>
#include <QStringList>
#include <QTest>

namespace design {

// An "index" column with one row per puzzle, named after its window.
inline void addPuzzleColumn()
{
    QTest::addColumn<int>("index");
    for (int index = 0; index < int(puzzles().size()); ++index)
        QTest::newRow(qPrintable(puzzle(index).form)) << index;
}

// What to press again to see a failure: n a click on pour button n, -n the Space key on it,
// 0 "Заново".
inline QString describePlay(const QList<int>& presses)
{
    QStringList words;
    for (int press : presses)
        words << (press == 0  ? QStringLiteral("restart")
                  : press < 0 ? QStringLiteral("space%1").arg(-press)
                              : QString::number(press));
    return words.join(QLatin1Char(' '));
}

} // namespace design
