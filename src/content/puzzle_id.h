// Each puzzle's identity, in main-menu order: every table of the program that has a row per
// puzzle carries it in each row, and is checked at compile time to hold them in this order.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>

namespace emk {

enum class PuzzleId : int { Honey, Heroes, Milk, Fence, Jam, Potion, Soup, Sponge };

// The puzzle's place: 0 for the main menu's Button1, which opens window 2.
constexpr int placeOf(PuzzleId id)
{
    return static_cast<int>(id);
}

inline constexpr int kPuzzleCount = placeOf(PuzzleId::Sponge) + 1;

// Every identity, in place order.
inline constexpr std::array<PuzzleId, kPuzzleCount> kPuzzleIds = [] {
    std::array<PuzzleId, kPuzzleCount> ids{};
    for (int place = 0; place < kPuzzleCount; ++place)
        ids[static_cast<std::size_t>(place)] = static_cast<PuzzleId>(place);
    return ids;
}();

constexpr PuzzleId puzzleAt(int place)
{
    return kPuzzleIds[static_cast<std::size_t>(place)];
}

// One T for each puzzle, read by the puzzle's identity.
template <typename T> class ByPuzzle {
public:
    T& operator[](PuzzleId id) { return m_rows[static_cast<std::size_t>(placeOf(id))]; }
    const T& operator[](PuzzleId id) const { return m_rows[static_cast<std::size_t>(placeOf(id))]; }

private:
    std::array<T, kPuzzleCount> m_rows{};
};

// Whether a table has a row for every puzzle, each at its own place, so that a table indexed
// by the identity reads each puzzle's own row: rows swapped, doubled or missing fail it.
template <typename Rows> constexpr bool rowsByIdentity(const Rows& rows)
{
    if (std::size(rows) != kPuzzleIds.size())
        return false;
    for (std::size_t place = 0; place < kPuzzleIds.size(); ++place)
        if (rows[place].id != kPuzzleIds[place])
            return false;
    return true;
}

} // namespace emk
