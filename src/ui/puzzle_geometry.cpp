// The puzzle windows' designed geometry and pictures as data, one row per window.
#include "ui/puzzle_geometry.h"

#include <cassert>

namespace emk {
namespace {

// Pour-button columns: out of A (Button1, Button2), out of B (Button3, Button4), into A and B
// (Button5, Button6); the longer the supply's name, the wider the buttons that carry it.
constexpr std::array<std::pair<int, int>, kPourButtons> kShortCaptionButtons = {
    {{48, 79}, {48, 79}, {169, 80}, {169, 80}, {289, 80}, {289, 80}}};
// Each long-caption button keeps its short-caption right edge where it widens, for example
// Button2: 48 + 79 and 24 + 103 both end at 127.
constexpr std::array<std::pair<int, int>, kPourButtons> kLongCaptionButtons = {
    {{40, 79}, {24, 103}, {160, 80}, {145, 104}, {264, 105}, {265, 104}}};
// The buttons out of A and B take the long-caption columns; the two buttons into A and B keep the
// short ones.
constexpr std::array<std::pair<int, int>, kPourButtons> kSinkAndTapButtons = {
    {{40, 79}, {24, 103}, {160, 80}, {144, 105}, {289, 80}, {289, 80}}};

// Shared by several rows; the brook picture serves windows 3 and 8.
constexpr const char* kShortVessel = ":/pictures/vessel_short.png";
constexpr const char* kMiddleVessel = ":/pictures/vessel_middle.png";
constexpr const char* kTallVessel = ":/pictures/vessel_tall.png";
constexpr const char* kBrook = ":/pictures/supply_brook.jpg";

// Vessel A's drawing is 96 wide at 72; vessel B's at 232 (two vessels) or 248 (three).
constexpr QRect vesselA(int top, int height)
{
    // The helpers fix left and width, so each row gives only top and height. Most rows make these
    // sum to 304, for example vesselA(192, 112) or vesselC(72, 232), so the drawings stand on one
    // base line; window 7's vessel A ends at 300.
    return {72, top, 96, height};
}
constexpr QRect vesselB2(int top, int height)
{
    return {232, top, 96, height};
}
constexpr QRect vesselB3(int top, int height)
{
    return {248, top, 96, height};
}
constexpr QRect vesselC(int top, int height)
{
    // Vessel C is 98 wide, not 96.
    return {425, top, 98, height};
}

// Rows run in window order, 2 to 9, because puzzleGeometry reads the row at window − 2. An empty
// PictureSpot has no resource and so no picture box; only window 3 fills image5.
const PuzzleGeometry kWindows[] = {
    {2,
     {311, 120},
     {668, 539},
     {640, 120},
     432,
     {vesselA(192, 112), kShortVessel},
     {{424, 144, 136, 160}, ":/pictures/supply_barrel.png"},
     {vesselB2(128, 176), kMiddleVessel},
     {{488, 324, 178, 208}, ":/pictures/story2.jpg"},
     {},
     &kShortCaptionButtons},
    {3,
     {298, 111},
     {695, 540},
     {672, 120},
     432,
     {vesselA(192, 112), kShortVessel},
     {{400, 136, 248, 168}, kBrook},
     {vesselB2(136, 168), kMiddleVessel},
     {{488, 384, 88, 128}, ":/pictures/story3a.png"},
     {{587, 384, 90, 130}, ":/pictures/story3b.jpg"},
     &kLongCaptionButtons},
    {4,
     {313, 127},
     {683, 550},
     {408, 136},
     430,
     {vesselA(200, 104), kShortVessel},
     {vesselC(72, 232), kTallVessel},
     {vesselB3(152, 152), kMiddleVessel},
     {{488, 328, 192, 202}, ":/pictures/story4.jpg"},
     {},
     &kShortCaptionButtons},
    {5,
     {291, 60},
     {706, 557},
     {408, 120},
     430,
     {vesselA(192, 112), kShortVessel},
     {vesselC(56, 248), kTallVessel},
     {vesselB3(136, 168), kMiddleVessel},
     {{488, 328, 192, 202}, ":/pictures/story5.jpg"},
     {},
     &kShortCaptionButtons},
    {6,
     {292, 98},
     {684, 540},
     {408, 104},
     426,
     {vesselA(192, 112), kShortVessel},
     {vesselC(72, 232), kTallVessel},
     {vesselB3(168, 136), kMiddleVessel},
     {{512, 360, 168, 170}, ":/pictures/story6.jpg"},
     {},
     &kShortCaptionButtons},
    {7,
     {306, 87},
     {667, 541},
     {408, 88},
     421,
     {vesselA(252, 48), kShortVessel},
     {vesselC(72, 232), kTallVessel},
     {vesselB3(128, 176), kMiddleVessel},
     {{488, 384, 168, 146}, ":/pictures/story7.jpg"},
     {},
     &kShortCaptionButtons},
    {8,
     {308, 97},
     {688, 520},
     {672, 104},
     420,
     {vesselA(216, 88), kShortVessel},
     {{400, 136, 248, 168}, kBrook},
     {vesselB2(136, 168), kMiddleVessel},
     {{488, 360, 192, 152}, ":/pictures/story8.jpg"},
     {},
     &kLongCaptionButtons},
    {9,
     {315, 128},
     {680, 548},
     {640, 64},
     432,
     {vesselA(192, 112), kShortVessel},
     {{408, 138, 200, 160}, ":/pictures/supply_tap.jpg"},
     {vesselB2(152, 152), kMiddleVessel},
     {{488, 344, 178, 188}, ":/pictures/story9.jpg"},
     {},
     &kSinkAndTapButtons},
};

// Fields in struct order: bar 2 left and width, letter B, bar 3 left and width, letter C, grid
// height, row-header width. The two-vessel family leaves bar 3 at zero and letter C empty.
constexpr FamilyGeometry kTwoVessel{247, 66, {280, 312}, 0, 0, {}, 100, 94};
constexpr FamilyGeometry kThreeVessel{263, 66, {296, 312}, 441, 66, {464, 312}, 114, 99};

} // namespace

const PuzzleGeometry& puzzleGeometry(int window)
{
    // The eight rows cover windows 2 to 9; window 9, for example, reads kWindows[7], the last row.
    assert(window >= 2 && window <= 9);
    return kWindows[window - 2];
}

const FamilyGeometry& familyGeometry(Family family)
{
    // Any family other than TwoVessel gets the three-vessel geometry.
    return family == Family::TwoVessel ? kTwoVessel : kThreeVessel;
}

} // namespace emk
