// Benchmarks of the rules: presses per second and the solver over all eight puzzles.
#include "content/catalogue.h"
#include "engine/game.h"
#include "engine/solver.h"
#include "padded.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

// Times all repetitions as one span and prints the mean per run in microseconds. The name is
// padded by characters, so captions quoted in « » keep the column.
template <typename Work> void measure(const std::string& name, int repetitions, Work work)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repetitions; ++i)
        work();
    const std::chrono::duration<double, std::micro> elapsed =
        std::chrono::steady_clock::now() - start;
    std::printf("%s %10.3f µs per run (%d runs)\n", bench::padded(name, 40).c_str(),
                elapsed.count() / repetitions, repetitions);
}

} // namespace

int main()
{
    for (const emk::Puzzle& puzzle : emk::catalogue()) {
        const std::string name = "solve «" + std::string(puzzle.caption) + "»";
        // The result is discarded; only the search time counts.
        measure(name, 200, [&] { (void)emk::shortestSolution(puzzle); });
    }
    const emk::Puzzle& fence = emk::catalogue()[3];
    measure("restart and 23 presses, 12-litre puzzle", 20000, [&] {
        // Each run builds and restarts a fresh game, so every run presses from the same state. i %
        // 6 + 1 cycles through the presses 1 to 6, so the seventh press (i = 6) is 1 again.
        emk::Game game(fence);
        game.restart();
        for (int i = 0; i < 23; ++i)
            game.press(i % 6 + 1);
    });
    return 0;
}
