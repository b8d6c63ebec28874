// One puzzle's state in litres and its rules: restart, the six pour buttons, the goal.
#pragma once

#include "content/puzzle.h"

#include <array>

namespace emk {

// Litres of A, B and C; C is 0 in two-vessel puzzles.
using Litres = std::array<int, kMaxVessels>;

enum class PressResult { Refused, Moved, Solved };

// A value type: copies are independent, which the solver relies on. The window asks it what
// to show after every call.
class Game {
public:
    // Restarted: there is no state before the first restart.
    explicit Game(const Puzzle& puzzle);

    const Puzzle& puzzle() const { return *m_puzzle; }
    int vesselCount() const { return emk::vesselCount(*m_puzzle); }

    // What "Заново" does, and what opening the window does.
    void restart();

    // Pour button 1 … 6. A refused press changes nothing.
    PressResult press(int button);

    int litres(int vessel) const { return m_litres[static_cast<std::size_t>(vessel)]; }
    // The step table: columns 1 … writtenColumns() hold litres, the rest are empty. Column n
    // holds the litres after the n-th move, or, in three-vessel puzzles, after move n − 1,
    // column 1 being the contents after the restart.
    int writtenColumns() const { return m_writtenColumns; }
    const Litres& stepColumn(int column) const;
    bool solved() const { return m_solved; }
    bool pourButtonsEnabled() const { return !m_solved; }

private:
    bool apply(int button);
    void record();
    bool goalMet() const;

    const Puzzle* m_puzzle;
    Litres m_litres{};
    std::array<Litres, kStepColumns> m_columns{};
    int m_writtenColumns = 0;
    bool m_solved = false;
};

} // namespace emk
