// An expectation of a puzzle's play, worked out from what the pupil reads: the row headers give
// the capacities, the button captions say what is poured where. It shares no code with the
// engine, so the engine and the windows can be checked against it.
#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace model {

class PourModel {
public:
    // rowHeaders: "3-литровый" …; captions: Button1 … Button6; goal: litres per vessel that must
    // all hold at once, -1 where any amount will do.
    PourModel(const QStringList& rowHeaders, const QStringList& captions, const QList<int>& goal)
        : m_goal(goal)
    {
        for (const QString& header : rowHeaders)
            m_capacity << header.section(QLatin1Char('-'), 0, 0).toInt();
        m_letters =
            QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("\u0421")}.mid(
                0, m_capacity.size());
        m_captions = captions;
        restart();
    }

    int vessels() const { return int(m_capacity.size()); }
    bool threeVessel() const { return vessels() == 3; }
    int capacity(int vessel) const { return m_capacity[vessel]; }
    int litres(int vessel) const { return m_litres[vessel]; }
    bool solved() const { return m_solved; }
    // The step table's body as the pupil sees it: 24 columns, a list of cell texts each.
    QList<QStringList> columns() const
    {
        QList<QStringList> table;
        for (int c = 0; c < 24; ++c) {
            QStringList column;
            for (int v = 0; v < vessels(); ++v)
                column << (c < m_written.size() ? QString::number(m_written[c][v]) : QString());
            table << column;
        }
        return table;
    }

    void restart()
    {
        m_solved = false;
        m_written.clear();
        m_litres = QList<int>(vessels(), 0);
        if (threeVessel()) {
            m_litres[2] = m_capacity[2];
            m_written << m_litres;
        }
    }

    // button: 1 … 6. Returns whether anything happened.
    bool press(int button)
    {
        if (m_solved || m_written.size() == 24)
            return false;
        const QStringList ends = m_captions[button - 1].split(QStringLiteral("->"));
        const int from = int(m_letters.indexOf(ends[0]));
        const int to = int(m_letters.indexOf(ends[1]));
        if (from < 0) { // from the supply: the vessel is filled to the brim
            if (m_litres[to] == m_capacity[to])
                return false;
            m_litres[to] = m_capacity[to];
        } else if (to < 0) { // into the drain: the vessel is emptied
            if (m_litres[from] == 0)
                return false;
            m_litres[from] = 0;
        } else {
            if (m_litres[to] == m_capacity[to] || m_litres[from] == 0)
                return false;
            while (m_litres[from] > 0 && m_litres[to] < m_capacity[to]) {
                --m_litres[from];
                ++m_litres[to];
            }
        }
        m_written << m_litres;
        m_solved = true;
        for (int v = 0; v < vessels(); ++v)
            if (m_goal[v] >= 0 && m_goal[v] != m_litres[v])
                m_solved = false;
        if (m_written.size() == 24 && !m_solved)
            restart();
        return true;
    }

private:
    QList<int> m_capacity;
    QList<int> m_goal;
    QStringList m_letters;
    QStringList m_captions;
    QList<int> m_litres;
    QList<QList<int>> m_written;
    bool m_solved = false;
};

} // namespace model
