// Helpers for the rules tests: the puzzles by name, a game's whole state as text, replaying
// buttons, and ways through a puzzle found by the design's rules.
#pragma once

#include "content/catalogue.h"
#include "engine/game.h"
#include "play_search.h"
#include "puzzle_rows.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace fixture {

// The puzzles by their place in the catalogue.
enum Named : int { Honey, Heroes, Milk, Fence, Jam, Potion, Soup, Sponge };

inline const emk::Puzzle& puzzle(int index)
{
    return emk::catalogue()[static_cast<std::size_t>(index)];
}

inline QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

inline emk::Game restarted(int index)
{
    emk::Game game(puzzle(index));
    game.restart();
    return game;
}

// Presses every button; returns false as soon as one is refused.
inline bool pressAll(emk::Game& game, const QList<int>& buttons)
{
    for (int button : buttons)
        if (game.press(button) == emk::PressResult::Refused)
            return false;
    return true;
}

// A step-table column as its cells read: litres as text, or empty cells where unwritten.
inline QStringList column(const emk::Game& game, int column)
{
    QStringList cells;
    for (int v = 0; v < game.vesselCount(); ++v)
        cells << (column <= game.writtenColumns() ? QString::number(game.stepColumn(column)[v])
                                                  : QString());
    return cells;
}

inline QList<int> litres(const emk::Game& game)
{
    QList<int> result;
    for (int v = 0; v < game.vesselCount(); ++v)
        result << game.litres(v);
    return result;
}

// Everything the window shows, so that "nothing changed" can be asserted in one comparison.
inline QString snapshot(const emk::Game& game)
{
    QString state =
        QString("written=%1 solved=%2 litres=").arg(game.writtenColumns()).arg(game.solved());
    for (int v : litres(game))
        state += QString::number(v) + ' ';
    for (int c = 1; c <= design::kStepColumns; ++c)
        state += '\n' + column(game, c).join(',');
    return state;
}

// Litres in the last written column, or empty before any.
inline QStringList lastColumn(const emk::Game& game)
{
    return game.writtenColumns() >= 1 ? column(game, game.writtenColumns()) : QStringList{};
}

// The shortest button sequence from a restart that writes a column with exactly these litres,
// whatever happens to the goal on the way.
inline std::optional<QList<int>> pathTo(int index, const QStringList& litres)
{
    return design::shortestPlay(design::oracleOf(index), [&](const design::RulesOracle& o) {
        return o.column(o.writtenColumns()) == litres;
    });
}

} // namespace fixture
