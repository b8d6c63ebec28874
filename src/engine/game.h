// The state of one puzzle window and its rules: restart, the six pour buttons, PR and ROV.
#pragma once

#include "content/puzzle.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace emk {

// A level bar in window client pixels: it covers the rows top … top + height − 1.
struct LevelBar {
    int top = 0;
    int height = 0;
    friend bool operator==(const LevelBar&, const LevelBar&) = default;
};

// One puzzle window as the pupil sees it. A value type: copies are independent, which the
// solver relies on. The window redraws itself from these getters after every call.
class Game {
public:
    // Not prepared yet: K = 0, every bar at its full design height, the table body empty.
    // Every press is refused until the first restart().
    explicit Game(const Puzzle& puzzle);

    const Puzzle& puzzle() const { return *m_puzzle; }
    int vesselCount() const { return emk::vesselCount(*m_puzzle); }

    // What "Заново" does, and what opening the window does.
    void restart();

    // Pour button 1 … 6. Returns whether the move was made; a refused move changes nothing.
    bool press(int button);

    // The step counter: the column the next move writes.
    int K() const { return m_K; }
    LevelBar bar(int vessel) const { return m_bars[static_cast<std::size_t>(vessel)]; }
    // Body cell of the step table: column 1 … 24, row 1 … vesselCount(). Empty when unwritten.
    const std::string& cell(int column, int row) const;
    bool pourButtonsEnabled() const { return m_pourButtonsEnabled; }
    // The completion message, empty while the puzzle is unsolved.
    const std::string& message() const { return m_message; }

    // Called each time the goal is met: the main menu sets the puzzle's solved mark.
    void setSolvedHandler(std::function<void()> handler) { m_onSolved = std::move(handler); }

private:
    enum class MoveKind { Pour, Empty, Fill };
    struct Move {
        MoveKind kind;
        int vessel; // the source of a pour, or the vessel emptied or filled
        int target; // the target of a pour
    };
    static Move moveOf(Family family, int button);

    bool pour(int source, int target);
    bool empty(int vessel);
    bool fill(int vessel);
    int litres(int column, int vessel) const;
    std::string& cellRef(int column, int vessel);
    void carryUnchanged(std::initializer_list<int> changedVessels);
    void recordAndAdvance();
    bool PR();
    void ROV();
    int full(int vessel) const { return fullHeight(*m_puzzle, vessel); }
    int capacity(int vessel) const
    {
        return m_puzzle->vessels[static_cast<std::size_t>(vessel)].capacity;
    }

    const Puzzle* m_puzzle;
    int m_K = 0;
    std::array<LevelBar, 3> m_bars{};
    // m_body[column − 1][vessel]
    std::array<std::array<std::string, 3>, kStepColumns> m_body{};
    bool m_pourButtonsEnabled = true;
    std::string m_message;
    std::function<void()> m_onSolved;
};

} // namespace emk
