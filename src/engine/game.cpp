// The rules of both puzzle families, written once: moves, the 24-column table and the goal.
#include "engine/game.h"

#include "content/moves.h"

#include <algorithm>
#include <cassert>

namespace emk {

Game::Game(const Puzzle& puzzle)
    : m_puzzle(&puzzle)
{
    restart();
}

const Litres& Game::stepColumn(int column) const
{
    assert(column >= 1 && column <= m_writtenColumns);
    return m_columns[static_cast<std::size_t>(column - 1)];
}

void Game::restart()
{
    m_solved = false;
    m_writtenColumns = 0;
    m_litres = {};
    if (m_puzzle->family == Family::ThreeVessel) {
        // C starts full, and the table's first column says so.
        m_litres[VesselC] = capacity(*m_puzzle, VesselC);
        record();
    }
}

PressResult Game::press(int button)
{
    // After a goal met in the last column there is no column to write; a locked button cannot
    // be pressed.
    if (m_solved || m_writtenColumns == kStepColumns || !apply(button))
        return PressResult::Refused;
    record();
    m_solved = goalMet();
    // A full table starts afresh, unless its last column has just met the goal: the pupil's
    // winning plan and the congratulation stay until "Заново" or the next opening.
    if (m_writtenColumns == kStepColumns && !m_solved)
        restart();
    return m_solved ? PressResult::Solved : PressResult::Moved;
}

bool Game::apply(int button)
{
    const Move move = moveOf(m_puzzle->family, button);
    int& from = m_litres[static_cast<std::size_t>(move.from)];
    int& to = m_litres[static_cast<std::size_t>(move.to)];
    const int toCapacity = capacity(*m_puzzle, move.to);
    switch (move.kind) {
    case MoveKind::Empty:
        if (from == 0)
            return false;
        from = 0;
        return true;
    case MoveKind::Fill:
        if (to >= toCapacity)
            return false;
        to = toCapacity;
        return true;
    case MoveKind::Pour:
        // The target is tested first; pouring stops when the source is empty or the target
        // full, whichever comes first.
        if (to >= toCapacity || from == 0)
            return false;
        const int poured = std::min(from, toCapacity - to);
        from -= poured;
        to += poured;
        return true;
    }
    return false;
}

void Game::record()
{
    assert(m_writtenColumns < kStepColumns);
    m_columns[static_cast<std::size_t>(m_writtenColumns++)] = m_litres;
}

bool Game::goalMet() const
{
    for (const GoalCell& goal : m_puzzle->goal)
        if (litres(goal.vessel) != goal.litres)
            return false;
    return true;
}

} // namespace emk
