// What the data-driven tests share: a row per puzzle or per window, and a play written out for a
// failure.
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

// The windows by the number in their objectName: Form1 the main menu, Form2 … Form9 the puzzles,
// Form10 About. The main menu opens every one but itself.
inline constexpr int kMainMenuForm = 1, kAboutForm = 10;
inline QString formName(int form)
{
    return QStringLiteral("Form%1").arg(form);
}
inline QList<int> openedForms()
{
    return {2, 3, 4, 5, 6, 7, 8, 9, kAboutForm};
}
inline QList<int> everyForm()
{
    return QList<int>{kMainMenuForm} + openedForms();
}

// A "form" column with a row for each of these windows, named after it.
inline void addFormColumn(const QList<int>& forms)
{
    QTest::addColumn<int>("form");
    for (int form : forms)
        QTest::newRow(qPrintable(formName(form))) << form;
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
