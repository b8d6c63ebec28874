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

// Two windows with the same levels behave alike from here on, whatever led there.
std::vector<int> levelsOf(const Game& game)
{
    std::vector<int> heights;
    for (int v = 0; v < game.vesselCount(); ++v)
        heights.push_back(game.bar(v).height);
    return heights;
}

} // namespace

std::optional<std::vector<int>> shortestSolution(const Puzzle& puzzle)
{
    Game start(puzzle);
    start.restart();
    std::set<std::vector<int>> seen{levelsOf(start)};
    std::deque<Node> queue{{start, {}}};
    while (!queue.empty()) {
        Node node = std::move(queue.front());
        queue.pop_front();
        for (int button = 1; button <= kPourButtons; ++button) {
            Game next = node.game;
            if (!next.press(button))
                continue;
            std::vector<int> buttons = node.buttons;
            buttons.push_back(button);
            if (!next.message().empty())
                return buttons;
            if (seen.insert(levelsOf(next)).second)
                queue.push_back({std::move(next), std::move(buttons)});
        }
    }
    return std::nullopt;
}

} // namespace emk
