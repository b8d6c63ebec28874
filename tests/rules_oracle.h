// The rules as the design states them, played on the design's numbers: what the long plays, the
// soak and the rules tests expect of the program. It shares no code with the program.
#pragma once

#include "design_catalogue.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace design {

enum class Press { Refused, Moved, Solved };

class RulesOracle {
public:
    explicit RulesOracle(const Puzzle& puzzle)
        : m_puzzle(&puzzle)
    {
        for (const QString& caption : puzzle.pourCaptions)
            m_pours << pourOfCaption(caption);
        restart();
    }

    const Puzzle& puzzle() const { return *m_puzzle; }
    int vessels() const { return int(m_puzzle->vessels.size()); }
    int capacity(int vessel) const { return m_puzzle->vessels[vessel].capacity; }
    int litres(int vessel) const { return m_litres[vessel]; }
    bool solved() const { return m_solved; }
    int writtenColumns() const { return int(m_columns.size()); }
    // How often a move has filled the table, which then starts afresh.
    int fullTables() const { return m_fullTables; }

    // Column 1 … 24, row 1 … vessels: litres as decimal text, empty where nothing is written.
    QString cell(int column, int row) const
    {
        return column >= 1 && column <= writtenColumns()
                   ? QString::number(m_columns[column - 1][row - 1])
                   : QString();
    }
    QStringList column(int column) const
    {
        QStringList cells;
        for (int row = 1; row <= vessels(); ++row)
            cells << cell(column, row);
        return cells;
    }

    // Everything the next presses depend on and the pupil sees, as one comparable text.
    QString position() const
    {
        QString text = QString::number(writtenColumns());
        for (int litres : m_litres)
            text += QLatin1Char(' ') + QString::number(litres);
        return m_solved ? text + QLatin1String(" solved") : text;
    }

    // A two-vessel table starts empty; a three-vessel one with its contents after a restart in
    // column 1.
    void restart()
    {
        m_solved = false;
        m_columns.clear();
        m_litres.clear();
        for (const Vessel& vessel : m_puzzle->vessels)
            m_litres << vessel.litresAfterRestart;
        if (vessels() == 3)
            m_columns << m_litres;
    }

    // Button 1 … 6, as its caption says: a vessel's letter before the arrow pours from it, after
    // the arrow into it; any other word is the supply, which fills to the brim and takes all.
    Press press(int button)
    {
        if (m_solved)
            return Press::Refused; // the pour buttons are locked
        const Pour pour = m_pours[button - 1];
        if (pour.from == kSupply) {
            if (m_litres[pour.to] == capacity(pour.to))
                return Press::Refused;
            m_litres[pour.to] = capacity(pour.to);
        } else if (pour.to == kSupply) {
            if (m_litres[pour.from] == 0)
                return Press::Refused;
            m_litres[pour.from] = 0;
        } else {
            const int room = capacity(pour.to) - m_litres[pour.to];
            if (room == 0 || m_litres[pour.from] == 0)
                return Press::Refused;
            const int poured = std::min(room, m_litres[pour.from]);
            m_litres[pour.from] -= poured;
            m_litres[pour.to] += poured;
        }
        m_columns << m_litres;
        m_solved = true;
        for (const GoalCell& goal : m_puzzle->goal)
            m_solved = m_solved && cell(writtenColumns(), goal.row) == goal.text;
        // A full table starts afresh, unless its last column met the goal: the winning plan
        // stays until "Заново" or the next opening.
        if (writtenColumns() == kStepColumns && !m_solved) {
            ++m_fullTables;
            restart();
        }
        return m_solved ? Press::Solved : Press::Moved;
    }

private:
    static constexpr int kSupply = -1;
    struct Pour {
        int from;
        int to;
    };

    static int vesselOfWord(const QString& word)
    {
        const QStringList letters = {QStringLiteral("A"), QStringLiteral("B"),
                                     QStringLiteral("\u0421")};
        const qsizetype vessel = letters.indexOf(word);
        return vessel < 0 ? kSupply : int(vessel);
    }
    static Pour pourOfCaption(const QString& caption)
    {
        const QStringList ends = caption.split(QStringLiteral("->"));
        return {vesselOfWord(ends.first()), vesselOfWord(ends.last())};
    }

    const Puzzle* m_puzzle;
    QList<Pour> m_pours;
    QList<int> m_litres;
    QList<QList<int>> m_columns;
    bool m_solved = false;
    int m_fullTables = 0;
};

inline RulesOracle oracleOf(int index)
{
    return RulesOracle(puzzle(index));
}

} // namespace design
