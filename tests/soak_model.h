// The soak's own model of a puzzle's rules, built from what its window shows, not from the engine.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <deque>

namespace emk::soak {

inline constexpr int kStepColumns = 24;
inline constexpr int kPourButtons = 6;
inline constexpr int kSupply = -1;

// One pour button: from a vessel (0 = A, 1 = B, 2 = С) or the supply, into a vessel or the supply.
struct Pour {
    int from;
    int to;
};

// "A", "B" and the Cyrillic "С" are vessels; any other word names the supply.
inline int vesselOfWord(const QString& word)
{
    if (word == QLatin1String("A"))
        return 0;
    if (word == QLatin1String("B"))
        return 1;
    if (word == QStringLiteral("\u0421"))
        return 2;
    return kSupply;
}

// "A->B", "A->бочка", "кран->B", "С->A".
inline Pour pourOfCaption(const QString& caption)
{
    const QStringList ends = caption.split(QStringLiteral("->"));
    return ends.size() == 2 ? Pour{vesselOfWord(ends[0]), vesselOfWord(ends[1])}
                            : Pour{kSupply, kSupply};
}

// "12-литровый" holds 12 litres.
inline int capacityOfRowHeader(const QString& header)
{
    return header.section(QLatin1Char('-'), 0, 0).toInt();
}

// A cell of the step table that must hold this many litres in the column just written.
struct GoalCell {
    int row;
    int litres;
};

// What each story asks for, by window.
inline QVector<GoalCell> goalOfWindow(int window)
{
    switch (window) {
    case 2:
        return {{2, 4}};
    case 3:
        return {{2, 7}};
    case 4:
        return {{2, 4}};
    case 5:
        return {{2, 6}};
    case 6:
        return {{1, 1}, {3, 6}};
    case 7:
        return {{2, 3}, {3, 3}};
    case 8:
        return {{2, 5}};
    case 9:
        return {{2, 6}};
    default:
        return {};
    }
}

enum class Press { Refused, Moved, Solved };

// A puzzle as the pupil meets it: two vessels with a supply, or three with the largest full.
class PuzzleModel {
public:
    PuzzleModel() = default;
    PuzzleModel(QVector<int> capacities, std::array<Pour, kPourButtons> pours,
                QVector<GoalCell> goal)
        : m_capacities(std::move(capacities))
        , m_pours(pours)
        , m_goal(std::move(goal))
    {
        restart();
    }

    int vessels() const { return int(m_capacities.size()); }
    int capacity(int vessel) const { return m_capacities[vessel]; }
    bool solved() const { return m_solved; }
    // Litres now, from the last column written (all empty before the first move).
    int litres(int vessel) const { return m_columns.isEmpty() ? 0 : m_columns.last()[vessel]; }
    // How often a move has written the last column, which starts the table afresh.
    int fullTables() const { return m_fullTables; }

    // Column 1 … 24, row 1 … vessels; empty text where no step is written.
    QString cell(int column, int row) const
    {
        return column <= m_columns.size() ? QString::number(m_columns[column - 1][row - 1])
                                          : QString();
    }

    void restart()
    {
        m_columns.clear();
        m_solved = false;
        if (vessels() == 3)
            m_columns.append({0, 0, m_capacities[2]});
    }

    // Button 1 … 6 while the pour buttons are enabled.
    Press press(int button)
    {
        const Pour pour = m_pours[button - 1];
        std::array<int, 3> now = this->now();
        if (pour.from == kSupply && pour.to == kSupply)
            return Press::Refused;
        if (pour.from == kSupply) {
            if (now[pour.to] == m_capacities[pour.to])
                return Press::Refused;
            now[pour.to] = m_capacities[pour.to];
        } else if (pour.to == kSupply) {
            if (now[pour.from] == 0)
                return Press::Refused;
            now[pour.from] = 0;
        } else {
            const int room = m_capacities[pour.to] - now[pour.to];
            if (room == 0 || now[pour.from] == 0)
                return Press::Refused;
            const int poured = std::min(room, now[pour.from]);
            now[pour.from] -= poured;
            now[pour.to] += poured;
        }
        m_columns.append(now);
        bool met = true;
        for (const GoalCell& goal : m_goal)
            met = met && now[goal.row - 1] == goal.litres;
        m_solved = met;
        // A full table starts afresh, unless its last column met the goal: then the winning
        // plan stays until "Заново" or the next opening.
        if (m_columns.size() == kStepColumns && !met) {
            ++m_fullTables;
            restart();
        }
        return met ? Press::Solved : Press::Moved;
    }

    // The first button of a shortest way from here to the goal, 0 where there is none: what a
    // pupil who has been shown the way presses.
    int hintedButton() const
    {
        struct Way {
            PuzzleModel puzzle;
            int firstButton;
        };
        QVector<std::array<int, 3>> seen = {now()};
        std::deque<Way> ways = {{*this, 0}};
        while (!ways.empty()) {
            const Way way = ways.front();
            ways.pop_front();
            for (int button = 1; button <= kPourButtons; ++button) {
                Way next = way;
                const Press result = next.puzzle.press(button);
                const int first = way.firstButton ? way.firstButton : button;
                if (result == Press::Solved)
                    return first;
                if (result == Press::Refused || seen.contains(next.puzzle.now()))
                    continue;
                seen << next.puzzle.now();
                ways.push_back({next.puzzle, first});
            }
        }
        return 0;
    }

private:
    std::array<int, 3> now() const
    {
        return {litres(0), litres(1), vessels() == 3 ? litres(2) : 0};
    }

    QVector<int> m_capacities;
    std::array<Pour, kPourButtons> m_pours{};
    QVector<GoalCell> m_goal;
    QVector<std::array<int, 3>> m_columns;
    bool m_solved = false;
    int m_fullTables = 0;
};

} // namespace emk::soak
