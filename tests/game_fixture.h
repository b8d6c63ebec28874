// Helpers for the rules tests: a window's whole state as text, and replaying buttons.
#pragma once

#include "content/catalogue.h"
#include "engine/game.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <set>
#include <vector>

namespace fixture {

inline emk::Game restarted(int window)
{
    emk::Game game(emk::puzzleForWindow(window));
    game.restart();
    return game;
}

// Presses every button; returns false as soon as one is refused.
inline bool pressAll(emk::Game& game, const QList<int>& buttons)
{
    for (int button : buttons)
        if (!game.press(button))
            return false;
    return true;
}

inline QStringList column(const emk::Game& game, int column)
{
    QStringList cells;
    for (int row = 1; row <= game.vesselCount(); ++row)
        cells << QString::fromStdString(game.cell(column, row));
    return cells;
}

inline QList<int> heights(const emk::Game& game)
{
    QList<int> result;
    for (int v = 0; v < game.vesselCount(); ++v)
        result << game.bar(v).height;
    return result;
}

inline QList<int> tops(const emk::Game& game)
{
    QList<int> result;
    for (int v = 0; v < game.vesselCount(); ++v)
        result << game.bar(v).top;
    return result;
}

// Everything the window shows, so that "nothing changed" can be asserted in one comparison.
inline QString snapshot(const emk::Game& game)
{
    QString text = QString("K=%1 enabled=%2 message=%3\n")
                       .arg(game.K())
                       .arg(game.pourButtonsEnabled())
                       .arg(QString::fromStdString(game.message()));
    for (int v = 0; v < game.vesselCount(); ++v)
        text += QString("bar%1 %2+%3\n").arg(v).arg(game.bar(v).top).arg(game.bar(v).height);
    for (int c = 1; c <= emk::kStepColumns; ++c)
        text += column(game, c).join(',') + '\n';
    return text;
}

// Litres in the last written column, or empty before any.
inline QStringList lastColumn(const emk::Game& game)
{
    const int last = std::min(game.K() - 1, emk::kStepColumns);
    return last >= 1 ? column(game, last) : QStringList{};
}

// The shortest button sequence from a restart that writes a column with exactly these litres,
// whatever happens to the goal on the way.
inline std::optional<QList<int>> pathTo(int window, const QStringList& litres)
{
    struct Node {
        emk::Game game;
        QList<int> buttons;
    };
    std::deque<Node> queue{{restarted(window), {}}};
    std::set<QString> seen;
    while (!queue.empty()) {
        Node node = queue.front();
        queue.pop_front();
        for (int button = 1; button <= emk::kPourButtons; ++button) {
            Node next = node;
            if (!next.game.press(button))
                continue;
            next.buttons << button;
            if (lastColumn(next.game) == litres)
                return next.buttons;
            if (seen.insert(lastColumn(next.game).join(',')).second)
                queue.push_back(next);
        }
    }
    return std::nullopt;
}

} // namespace fixture
