// Benchmarks of the rules: presses per second and the solver over all eight puzzles.
#include "content/catalogue.h"
#include "engine/game.h"
#include "engine/solver.h"

#include <chrono>
#include <cstdio>

namespace {

template <typename Work> void measure(const char* name, int repetitions, Work work)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repetitions; ++i)
        work();
    const std::chrono::duration<double, std::micro> elapsed =
        std::chrono::steady_clock::now() - start;
    std::printf("%-40s %10.3f us per run (%d runs)\n", name, elapsed.count() / repetitions,
                repetitions);
}

} // namespace

int main()
{
    for (const emk::Puzzle& puzzle : emk::catalogue()) {
        char name[64];
        std::snprintf(name, sizeof name, "solve \"%.*s\"", int(puzzle.caption.size()),
                      puzzle.caption.data());
        measure(name, 200, [&] { (void)emk::shortestSolution(puzzle); });
    }
    const emk::Puzzle& fence = emk::catalogue()[3];
    measure("restart and 23 presses, 12-litre puzzle", 20000, [&] {
        emk::Game game(fence);
        game.restart();
        for (int i = 0; i < 23; ++i)
            game.press(i % 6 + 1);
    });
    return 0;
}
