// The two families' button tables, and the captions and row headers they give.
#include "content/moves.h"

#include <cassert>

namespace emk {
namespace {

// Buttons stand in three columns: out of A (1, 2), out of B (3, 4), into A and B (5, 6).
constexpr Move kTwoVessel[kPourButtons] = {
    {MoveKind::Pour, VesselA, VesselB}, {MoveKind::Empty, VesselA, VesselA},
    {MoveKind::Pour, VesselB, VesselA}, {MoveKind::Empty, VesselB, VesselB},
    {MoveKind::Fill, VesselA, VesselA}, {MoveKind::Fill, VesselB, VesselB}};
constexpr Move kThreeVessel[kPourButtons] = {
    {MoveKind::Pour, VesselA, VesselB}, {MoveKind::Pour, VesselA, VesselC},
    {MoveKind::Pour, VesselB, VesselA}, {MoveKind::Pour, VesselB, VesselC},
    {MoveKind::Pour, VesselC, VesselA}, {MoveKind::Pour, VesselC, VesselB}};

constexpr std::string_view kArrow = "->";

} // namespace

Move moveOf(Family family, int button)
{
    assert(button >= 1 && button <= kPourButtons);
    return (family == Family::TwoVessel ? kTwoVessel : kThreeVessel)[button - 1];
}

std::string_view vesselLetter(int vessel)
{
    assert(vessel >= VesselA && vessel <= VesselC);
    constexpr std::string_view kLetters[] = {"A", "B", "С"}; // Latin A, B; Cyrillic Es
    return kLetters[vessel];
}

std::string pourCaption(const Puzzle& puzzle, int button)
{
    const Move move = moveOf(puzzle.family, button);
    std::string caption;
    caption += move.kind == MoveKind::Fill ? puzzle.supply : vesselLetter(move.from);
    caption += kArrow;
    caption += move.kind == MoveKind::Empty ? puzzle.drain : vesselLetter(move.to);
    return caption;
}

std::string rowHeader(const Puzzle& puzzle, int vessel)
{
    return std::to_string(capacity(puzzle, vessel)) + "-литровый";
}

} // namespace emk
