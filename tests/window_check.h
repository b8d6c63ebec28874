// What a puzzle window must show by the design: its texts, and after every action the state
// that the design's rules give. Each check returns what differs, or nothing.
#pragma once

#include "rules_oracle.h"
#include "widget_fixture.h"

#include <QLabel>

namespace ui {

// The caption, the pour and restart buttons' captions and the row headers.
inline QString textsDiffer(const QWidget* window, const design::Puzzle& puzzle)
{
    if (window->windowTitle() != puzzle.caption)
        return QStringLiteral("caption \"%1\"").arg(window->windowTitle());
    for (int n = 1; n <= design::kPourButtons + 1; ++n) {
        const QString caption =
            n > design::kPourButtons ? design::kRestartCaption : puzzle.pourCaptions[n - 1];
        if (pourButton(window, n)->text() != caption)
            return QStringLiteral("Button%1 says \"%2\"").arg(n).arg(pourButton(window, n)->text());
    }
    const QTableView* table = stepTable(window);
    for (int row = 1; row <= int(puzzle.vessels.size()); ++row)
        if (cellText(table, 0, row) != puzzle.vessels[row - 1].rowHeader)
            return QStringLiteral("row %1 is headed \"%2\"").arg(row).arg(cellText(table, 0, row));
    return {};
}

// The step table's rows as shown and as expected, an empty cell as a dot.
inline QString bothTables(const QTableView* table, const design::RulesOracle& expected)
{
    auto dotted = [](const QString& cell) { return cell.isEmpty() ? QStringLiteral(".") : cell; };
    QString rows;
    for (int row = 1; row <= expected.vessels(); ++row) {
        QStringList shown, wanted;
        for (int column = 1; column <= design::kStepColumns; ++column) {
            shown << dotted(cellText(table, column, row));
            wanted << dotted(expected.cell(column, row));
        }
        rows += QStringLiteral("\n  row %1 shown    %2\n  row %1 expected %3")
                    .arg(row)
                    .arg(shown.join(QLatin1Char(' ')), wanted.join(QLatin1Char(' ')));
    }
    return rows;
}

// Every step cell, each bar's height and bottom line, the pour buttons' lock and the message.
inline QString stateDiffers(const QWidget* window, const design::RulesOracle& expected)
{
    const design::Puzzle& puzzle = expected.puzzle();
    const QTableView* table = stepTable(window);
    for (int column = 1; column <= design::kStepColumns; ++column)
        for (int row = 1; row <= expected.vessels(); ++row)
            if (cellText(table, column, row) != expected.cell(column, row))
                return QStringLiteral("cell (%1, %2) is \"%3\", expected \"%4\"%5")
                    .arg(column)
                    .arg(row)
                    .arg(cellText(table, column, row), expected.cell(column, row),
                         bothTables(table, expected));
    for (int vessel = 0; vessel < expected.vessels(); ++vessel) {
        const QRect bar = levelBar(window, vessel);
        const int litres = expected.litres(vessel);
        const QString which = QStringLiteral("Shape%1").arg(vessel + 1);
        if (bar.height() != litres * puzzle.pixelsPerLitre)
            return which + QStringLiteral(" is %1 px high for %2 L").arg(bar.height()).arg(litres);
        if (litres > 0 && bar.bottom() + 1 != design::bottomLine(puzzle, vessel))
            return which + QStringLiteral(" ends above row %1, its bottom line is %2")
                               .arg(bar.bottom() + 1)
                               .arg(design::bottomLine(puzzle, vessel));
    }
    for (int n = 1; n <= design::kPourButtons; ++n)
        if (pourButton(window, n)->isEnabled() == expected.solved())
            return QStringLiteral("Button%1 is %2")
                .arg(n)
                .arg(expected.solved() ? QStringLiteral("unlocked") : QStringLiteral("locked"));
    const QString message = child<QLabel>(window, QStringLiteral("Label3"))->text();
    if (message != (expected.solved() ? design::kCompletionMessage : QString()))
        return QStringLiteral("the message says \"%1\"").arg(message);
    return {};
}

} // namespace ui
