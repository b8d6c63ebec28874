// The rules of both puzzle families, written once: moves, the step table's cell protocol,
// the goal check PR, the bar alignment ROV and the restart.
#include "engine/game.h"

#include <cassert>
#include <charconv>

namespace emk {

Game::Game(const Puzzle& puzzle)
    : m_puzzle(&puzzle)
{
    for (int v = 0; v < vesselCount(); ++v)
        m_bars[static_cast<std::size_t>(v)] = {
            puzzle.vessels[static_cast<std::size_t>(v)].topWhenFull, full(v)};
}

const std::string& Game::cell(int column, int row) const
{
    assert(column >= 1 && column <= kStepColumns && row >= 1 && row <= vesselCount());
    return m_body[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(row - 1)];
}

std::string& Game::cellRef(int column, int vessel)
{
    assert(column >= 1 && column <= kStepColumns);
    return m_body[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(vessel)];
}

int Game::litres(int column, int vessel) const
{
    const std::string& text = cell(column, vessel + 1);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void Game::restart()
{
    for (auto& column : m_body)
        for (auto& text : column)
            text.clear();
    m_K = 1;
    // A and B empty; their tops stay where they were, an empty bar shows nothing.
    m_bars[VesselA].height = 0;
    m_bars[VesselB].height = 0;
    m_pourButtonsEnabled = true;
    m_message.clear();
    if (m_puzzle->family == Family::ThreeVessel) {
        m_bars[VesselC] = {m_puzzle->vessels[VesselC].topWhenFull, full(VesselC)};
        // The initial column: C full, A and B empty.
        cellRef(m_K, VesselA) = "0";
        cellRef(m_K, VesselB) = "0";
        cellRef(m_K, VesselC) = std::to_string(capacity(VesselC));
        ++m_K;
    }
}

Game::Move Game::moveOf(Family family, int button)
{
    static constexpr Move kTwoVessel[kPourButtons] = {
        {MoveKind::Pour, VesselA, VesselB}, {MoveKind::Empty, VesselA, 0},
        {MoveKind::Pour, VesselB, VesselA}, {MoveKind::Empty, VesselB, 0},
        {MoveKind::Fill, VesselA, 0},       {MoveKind::Fill, VesselB, 0}};
    static constexpr Move kThreeVessel[kPourButtons] = {
        {MoveKind::Pour, VesselA, VesselB}, {MoveKind::Pour, VesselA, VesselC},
        {MoveKind::Pour, VesselB, VesselA}, {MoveKind::Pour, VesselB, VesselC},
        {MoveKind::Pour, VesselC, VesselA}, {MoveKind::Pour, VesselC, VesselB}};
    return (family == Family::TwoVessel ? kTwoVessel : kThreeVessel)[button - 1];
}

bool Game::press(int button)
{
    // A locked button cannot be pressed; before the first restart (K = 0) and after a goal
    // met in the last column (K = 25) there is no column to write.
    if (button < 1 || button > kPourButtons || !m_pourButtonsEnabled || m_K < 1 ||
        m_K > kStepColumns)
        return false;
    const Move move = moveOf(m_puzzle->family, button);
    bool moved = false;
    switch (move.kind) {
    case MoveKind::Pour:
        moved = pour(move.vessel, move.target);
        break;
    case MoveKind::Empty:
        moved = empty(move.vessel);
        break;
    case MoveKind::Fill:
        moved = fill(move.vessel);
        break;
    }
    if (moved)
        recordAndAdvance();
    return moved;
}

bool Game::pour(int source, int target)
{
    LevelBar& s = m_bars[static_cast<std::size_t>(source)];
    LevelBar& r = m_bars[static_cast<std::size_t>(target)];
    // Tested on pixels, target first.
    if (r.height >= full(target) || s.height == 0)
        return false;
    // A non-empty vessel means K ≥ 2: the previous column holds litres, not row headers.
    const int sourceLitres = litres(m_K - 1, source);
    const int targetLitres = litres(m_K - 1, target);
    if (s.height + r.height > full(target)) {
        s.height -= full(target) - r.height;
        r.height = full(target);
        cellRef(m_K, source) = std::to_string(sourceLitres - (capacity(target) - targetLitres));
        cellRef(m_K, target) = std::to_string(capacity(target));
    } else {
        r.height += s.height;
        s.height = 0;
        cellRef(m_K, source) = "0";
        cellRef(m_K, target) = std::to_string(sourceLitres + targetLitres);
    }
    carryUnchanged({source, target});
    return true;
}

bool Game::empty(int vessel)
{
    if (m_bars[static_cast<std::size_t>(vessel)].height == 0)
        return false;
    m_bars[static_cast<std::size_t>(vessel)].height = 0;
    cellRef(m_K, vessel) = "0";
    carryUnchanged({vessel});
    return true;
}

bool Game::fill(int vessel)
{
    if (m_bars[static_cast<std::size_t>(vessel)].height >= full(vessel))
        return false;
    m_bars[static_cast<std::size_t>(vessel)].height = full(vessel);
    cellRef(m_K, vessel) = std::to_string(capacity(vessel));
    carryUnchanged({vessel});
    return true;
}

// A vessel the move left alone keeps the previous column's text, copied as it stands; in the
// first column of a two-vessel table there is none, and the vessel is empty.
void Game::carryUnchanged(std::initializer_list<int> changedVessels)
{
    for (int v = 0; v < vesselCount(); ++v) {
        bool changed = false;
        for (int c : changedVessels)
            changed = changed || c == v;
        if (!changed)
            cellRef(m_K, v) = m_K == 1 ? std::string("0") : cell(m_K - 1, v + 1);
    }
}

void Game::recordAndAdvance()
{
    const bool solved = PR();
    ++m_K;
    // A full table starts afresh, unless its last column has just met the goal: the pupil's
    // winning plan and the congratulation stay until "Заново" or the next opening.
    if (m_K > kStepColumns && !solved)
        restart();
    ROV();
}

bool Game::PR()
{
    for (const GoalCell& goal : m_puzzle->goal)
        if (cell(m_K, goal.row) != goal.text)
            return false;
    m_message = kCompletionMessage;
    if (m_onSolved)
        m_onSolved();
    m_pourButtonsEnabled = false;
    return true;
}

// Changing a height keeps a bar's top, so after a move every non-empty bar is put back on its
// vessel's bottom line. An empty bar keeps its top; it shows nothing.
void Game::ROV()
{
    for (int v = 0; v < vesselCount(); ++v) {
        LevelBar& bar = m_bars[static_cast<std::size_t>(v)];
        const int top = m_puzzle->vessels[static_cast<std::size_t>(v)].topWhenFull;
        if (bar.height > 0 && bar.height <= full(v))
            bar.top = top + full(v) - bar.height;
    }
}

} // namespace emk
