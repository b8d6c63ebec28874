// Breadth-first search over copies of Game.
#include "engine/solver.h"

#include "engine/game.h"

#include <deque>
#include <set>

namespace emk {
namespace {

struct Node {
    Game game;
    std::vector<int> buttons;
};

// The search's state. Two games with the same litres are not alike, as their written columns
// differ; but breadth first, the first to reach those litres has written no more columns than any
// later one, so every sequence of presses open to a later one is open to it with at least as much
// of the table left, and a table filled without the goal restarts to the start's litres.
Litres levelsOf(const Game& game)
{
    Litres litres{};
    for (int v = 0; v < game.vesselCount(); ++v)
        litres[static_cast<std::size_t>(v)] = game.litres(v);
    return litres;
}

} // namespace

std::optional<std::vector<int>> shortestSolution(const Puzzle& puzzle)
{
    const Game start(puzzle);
    std::set<Litres> seen{levelsOf(start)};
    std::deque<Node> queue{{start, {}}};
    while (!queue.empty()) {
        Node node = std::move(queue.front());
        queue.pop_front();
        for (int button = 1; button <= kPourButtons; ++button) {
            Game next = node.game;
            const PressResult result = next.press(button);
            if (result == PressResult::Refused)
                continue;
            std::vector<int> buttons = node.buttons;
            buttons.push_back(button);
            if (result == PressResult::Solved)
                return buttons;
            if (seen.insert(levelsOf(next)).second)
                queue.push_back({std::move(next), std::move(buttons)});
        }
    }
    return std::nullopt;
}

} // namespace emk
