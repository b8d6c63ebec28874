// The puzzle windows' designed geometry and pictures as data, one row per puzzle.
#include "layout/puzzle_layout.h"

#include <cassert>

namespace emk {
namespace {

// Buttons 1 and 2, 3 and 4, 5 and 6 each share a column, one above the other, so each pair here
// has one left and width; with every caption this short, the columns are evenly wide.
constexpr PourButtonColumns kShortCaptionButtons = {
    {{48, 79}, {48, 79}, {169, 80}, {169, 80}, {289, 80}, {289, 80}}};
// Buttons 2 and 4 (emptying into the drain) and 5 and 6 (filling from the supply) are widened and
// moved left, e.g. button 2 at 24, 103 wide, against button 1 at 40, 79 wide.
constexpr PourButtonColumns kLongCaptionButtons = {
    {{40, 79}, {24, 103}, {160, 80}, {145, 104}, {264, 105}, {265, 104}}};
// Only buttons 2 and 4 are widened here; 5 and 6 keep the short layout's column at 289.
constexpr PourButtonColumns kSinkAndTapButtons = {
    {{40, 79}, {24, 103}, {160, 80}, {144, 105}, {289, 80}, {289, 80}}};

// Vessel A's drawing is 96 wide at 72; vessel B's at 232 (two vessels) or 248 (three); C's,
// 98 wide, at 425.
constexpr VesselSlot vesselA(int top, int height, int bottomLine)
{
    // The 174-wide drawing is stretched into 96 pixels, so its bar starts at 72 + (2·28·96 + 174)
    // / 348 = 72 + 15 = 87 and is 81 − 15 = 66 wide.
    return {&kShortVessel, {72, top, 96, height}, bottomLine};
}
// B alone takes its left, as it stands further right in three-vessel windows.
constexpr VesselSlot vesselB(int left, int top, int height, int bottomLine)
{
    return {&kMiddleVessel, {left, top, 96, height}, bottomLine};
}
// At 98 wide, C's inside starts 16 pixels into its box rather than A's 15.
constexpr VesselSlot vesselC(int top, int height, int bottomLine)
{
    return {&kTallVessel, {425, top, 98, height}, bottomLine};
}
// Fills the third slot of two-vessel rows, where the supply picture stands instead.
constexpr VesselSlot kNoVessel{nullptr, {}, 0};
constexpr int kTwoVesselB = 232, kThreeVesselB = 248;

// One row per puzzle, at its identity's place.
constexpr PuzzleLayout kLayouts[] = {
    {.id = PuzzleId::Honey,
     .screenPosition = {311, 120},
     .clientSize = {668, 539},
     .memoSize = {640, 120},
     .gridTop = 432,
     .pixelsPerLitre = 30,
     .vessels = {vesselA(192, 112, 298), vesselB(kTwoVesselB, 128, 176, 300), kNoVessel},
     .supply = PictureSpot{pictures::SupplyBarrel, {424, 144, 136, 160}},
     .story = {pictures::StoryHoney, {488, 324, 178, 208}},
     .secondStory = std::nullopt,
     .pourButtons = &kShortCaptionButtons},
    {.id = PuzzleId::Heroes,
     .screenPosition = {298, 111},
     .clientSize = {695, 540},
     .memoSize = {672, 120},
     .gridTop = 432,
     .pixelsPerLitre = 18,
     .vessels = {vesselA(192, 112, 298), vesselB(kTwoVesselB, 136, 168, 298), kNoVessel},
     .supply = PictureSpot{pictures::SupplyBrook, {400, 136, 248, 168}},
     .story = {pictures::StoryHeroLeft, {488, 384, 88, 128}},
     .secondStory = PictureSpot{pictures::StoryHeroRight, {587, 384, 90, 130}},
     .pourButtons = &kLongCaptionButtons},
    {.id = PuzzleId::Milk,
     .screenPosition = {313, 127},
     .clientSize = {683, 550},
     .memoSize = {408, 136},
     .gridTop = 430,
     .pixelsPerLitre = 25,
     .vessels = {vesselA(200, 104, 297), vesselB(kThreeVesselB, 152, 152, 299),
                 vesselC(72, 232, 299)},
     .supply = std::nullopt,
     .story = {pictures::StoryMilk, {488, 328, 192, 202}},
     .secondStory = std::nullopt,
     .pourButtons = &kShortCaptionButtons},
    {.id = PuzzleId::Fence,
     .screenPosition = {291, 60},
     .clientSize = {706, 557},
     .memoSize = {408, 120},
     .gridTop = 430,
     .pixelsPerLitre = 18,
     .vessels = {vesselA(192, 112, 298), vesselB(kThreeVesselB, 136, 168, 298),
                 vesselC(56, 248, 300)},
     .supply = std::nullopt,
     .story = {pictures::StoryFence, {488, 328, 192, 202}},
     .secondStory = std::nullopt,
     .pourButtons = &kShortCaptionButtons},
    {.id = PuzzleId::Jam,
     .screenPosition = {292, 98},
     .clientSize = {684, 540},
     .memoSize = {408, 104},
     .gridTop = 426,
     .pixelsPerLitre = 28,
     .vessels = {vesselA(192, 112, 297), vesselB(kThreeVesselB, 168, 136, 299),
                 vesselC(72, 232, 300)},
     .supply = std::nullopt,
     .story = {pictures::StoryJam, {512, 360, 168, 170}},
     .secondStory = std::nullopt,
     .pourButtons = &kShortCaptionButtons},
    {.id = PuzzleId::Potion,
     .screenPosition = {306, 87},
     .clientSize = {667, 541},
     .memoSize = {408, 88},
     .gridTop = 421,
     .pixelsPerLitre = 30,
     .vessels = {vesselA(252, 48, 297), vesselB(kThreeVesselB, 128, 176, 298),
                 vesselC(72, 232, 299)},
     .supply = std::nullopt,
     .story = {pictures::StoryPotion, {488, 384, 168, 146}},
     .secondStory = std::nullopt,
     .pourButtons = &kShortCaptionButtons},
    {.id = PuzzleId::Soup,
     .screenPosition = {308, 97},
     .clientSize = {688, 520},
     .memoSize = {672, 104},
     .gridTop = 420,
     .pixelsPerLitre = 21,
     .vessels = {vesselA(216, 88, 298), vesselB(kTwoVesselB, 136, 168, 299), kNoVessel},
     .supply = PictureSpot{pictures::SupplyBrook, {400, 136, 248, 168}},
     .story = {pictures::StorySoup, {488, 360, 192, 152}},
     .secondStory = std::nullopt,
     .pourButtons = &kLongCaptionButtons},
    {.id = PuzzleId::Sponge,
     .screenPosition = {315, 128},
     .clientSize = {680, 548},
     .memoSize = {640, 64},
     .gridTop = 432,
     .pixelsPerLitre = 18,
     .vessels = {vesselA(192, 112, 298), vesselB(kTwoVesselB, 152, 152, 299), kNoVessel},
     .supply = PictureSpot{pictures::SupplyTap, {408, 138, 200, 160}},
     .story = {pictures::StorySponge, {488, 344, 178, 188}},
     .secondStory = std::nullopt,
     .pourButtons = &kSinkAndTapButtons},
};
// Fails the build if a row is moved, doubled or dropped, because puzzleLayout reads a row by its
// identity's place.
static_assert(rowsByIdentity(kLayouts));

// The letter under B stands 48 pixels right of B's box left in both families (280 − 232, 296 −
// 248); the two-vessel C letter is an empty point.
constexpr FamilyLayout kTwoVesselFamily{{{{112, 312}, {280, 312}, {}}}, 100, 94};
constexpr FamilyLayout kThreeVesselFamily{{{{112, 312}, {296, 312}, {464, 312}}}, 114, 99};

} // namespace

const PuzzleLayout& puzzleLayout(PuzzleId id)
{
    // The index is the identity's place, 0 … 7, which the static_assert above ties to the row
    // holding that identity.
    return kLayouts[placeOf(id)];
}

const FamilyLayout& familyLayout(Family family)
{
    // Any family other than TwoVessel gets the three-vessel layout.
    return family == Family::TwoVessel ? kTwoVesselFamily : kThreeVesselFamily;
}

QRect levelBarRect(const PuzzleLayout& layout, int vessel, int litres)
{
    const VesselSlot& slot = layout.vessels[static_cast<std::size_t>(vessel)];
    // One scale serves every vessel of the puzzle: 3 litres in Honey at 30 pixels per litre make a
    // 90-pixel bar; 0 litres gives a bar of no height.
    const int height = litres * layout.pixelsPerLitre;
    // The top is set so the bar's last row sits just above bottomLine: Honey's A with 3 litres
    // spans rows 208 … 297 under bottomLine 298.
    return {slot.barLeft(), slot.bottomLine - height, slot.barWidth(), height};
}

} // namespace emk
