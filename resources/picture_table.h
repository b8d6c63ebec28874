// Every built-in picture: its file under resources/, its pixel size and how it is made.
// The program, the render step in art/ and the picture test read this one table, and the
// resource list is made from it by resources/CMakeLists.txt.
#pragma once

#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

namespace emk::pictures {

enum class Source {
    Vessel,  // drawn pixel by pixel from the vessel drawing's geometry
    Drawing, // art/pictures/NAME.svg, opaque
    Icon,    // art/icon.svg, with transparency
};

enum Id {
    VesselShort,
    VesselMiddle,
    VesselTall,
    SupplyBarrel,
    SupplyBrook,
    SupplyTap,
    StoryHoney,
    StoryHeroLeft,
    StoryHeroRight,
    StoryMilk,
    StoryFence,
    StoryJam,
    StoryPotion,
    StorySoup,
    StorySponge,
    About,
    Icon16,
    Icon32,
    Icon48,
    Icon64,
    Icon128,
    Icon256,
};

struct Picture {
    Id id;
    std::string_view file; // under resources/, read as ":/FILE"; .png or .jpg
    int width;
    int height;
    Source source;
    bool progressive = false; // a JPEG written in progressive scans
    // What a screen reader says of it; the vessel drawings speak for their vessels instead.
    std::string_view description = {};
};

// One row per picture, at its Id's place.
inline constexpr Picture kPictures[] = {
    {VesselShort, "pictures/vessel_short.png", 174, 155, Source::Vessel},
    {VesselMiddle, "pictures/vessel_middle.png", 174, 224, Source::Vessel},
    {VesselTall, "pictures/vessel_tall.png", 174, 280, Source::Vessel},
    {SupplyBarrel, "pictures/supply_barrel.png", 201, 272, Source::Drawing, false,
     "Рисунок: бочка с мёдом"},
    {SupplyBrook, "pictures/supply_brook.jpg", 640, 495, Source::Drawing, false,
     "Рисунок: ручей бежит по камням"},
    {SupplyTap, "pictures/supply_tap.jpg", 500, 500, Source::Drawing, true,
     "Рисунок: кран над раковиной"},
    {StoryHoney, "pictures/story2.jpg", 268, 319, Source::Drawing, false,
     "Рисунок: медвежонок с букетом цветов, пчёлы и бочка мёда"},
    {StoryHeroLeft, "pictures/story3a.png", 468, 600, Source::Drawing, false,
     "Рисунок: герой в тёмном плаще и мудрец"},
    {StoryHeroRight, "pictures/story3b.jpg", 358, 500, Source::Drawing, false,
     "Рисунок: герой в красном костюме с паутиной"},
    {StoryMilk, "pictures/story4.jpg", 500, 488, Source::Drawing, false,
     "Рисунок: мальчик и кот с бидонами молока"},
    {StoryFence, "pictures/story5.jpg", 400, 428, Source::Drawing, false,
     "Рисунок: мальчик у забора с банками краски"},
    {StoryJam, "pictures/story6.jpg", 387, 401, Source::Drawing, false,
     "Рисунок: человечек с пропеллером и ведёрком варенья"},
    {StoryPotion, "pictures/story7.jpg", 640, 480, Source::Drawing, false,
     "Рисунок: юный волшебник у котла с зельем"},
    {StorySoup, "pictures/story8.jpg", 800, 600, Source::Drawing, false,
     "Рисунок: зелёный великан варит суп для принцессы у родника"},
    {StorySponge, "pictures/story9.jpg", 543, 600, Source::Drawing, false,
     "Рисунок: жёлтая губка с краном и двумя сосудами"},
    {About, "pictures/about.jpg", 210, 262, Source::Drawing, false,
     "Рисунок: вода льётся из кувшина в стакан"},
    {Icon16, "icon/emkostnik-16.png", 16, 16, Source::Icon},
    {Icon32, "icon/emkostnik-32.png", 32, 32, Source::Icon},
    {Icon48, "icon/emkostnik-48.png", 48, 48, Source::Icon},
    {Icon64, "icon/emkostnik-64.png", 64, 64, Source::Icon},
    {Icon128, "icon/emkostnik-128.png", 128, 128, Source::Icon},
    {Icon256, "icon/emkostnik-256.png", 256, 256, Source::Icon},
};

constexpr bool rowsInIdOrder()
{
    if (std::size(kPictures) != std::size_t{Icon256} + 1)
        return false;
    for (std::size_t place = 0; place < std::size(kPictures); ++place)
        if (kPictures[place].id != static_cast<Id>(place))
            return false;
    return true;
}
static_assert(rowsInIdOrder(), "kPictures must hold one row per Id, in Id order");

// The icon's sizes as the build lists them in picture_table.cmake, which installs and packs the
// same files: the table's icon rows are these, in this order, each in its own file.
inline constexpr int kIconSizes[] = {EMK_ICON_SIZES};

constexpr bool namesIconFile(std::string_view file, int size)
{
    constexpr std::string_view prefix = "icon/emkostnik-", suffix = ".png";
    if (!file.starts_with(prefix) || !file.ends_with(suffix))
        return false;
    const std::string_view digits =
        file.substr(prefix.size(), file.size() - prefix.size() - suffix.size());
    int number = 0;
    for (char digit : digits) {
        if (digit < '0' || digit > '9')
            return false;
        number = number * 10 + (digit - '0');
    }
    return !digits.empty() && number == size;
}

constexpr bool iconRowsAreTheBuildsSizes()
{
    std::size_t icon = 0;
    for (const Picture& row : kPictures) {
        if (row.source != Source::Icon)
            continue;
        if (icon == std::size(kIconSizes))
            return false;
        const int size = kIconSizes[icon++];
        if (row.width != size || row.height != size || !namesIconFile(row.file, size))
            return false;
    }
    return icon == std::size(kIconSizes);
}
static_assert(iconRowsAreTheBuildsSizes(),
              "the icon rows must be EMK_ICON_SIZES of resources/picture_table.cmake, in order");

constexpr const Picture& picture(Id id)
{
    return kPictures[id];
}

// Every picture but the icons (which come in their own sizes) has a copy at twice its size for
// high-resolution screens beside it, its name marked @2x before the extension.
constexpr bool hasTwiceSize(const Picture& picture)
{
    return picture.source != Source::Icon;
}
inline std::string twiceSizeFile(const Picture& picture)
{
    const std::string_view file = picture.file;
    const std::size_t dot = file.rfind('.');
    return std::string(file.substr(0, dot)) + "@2x" + std::string(file.substr(dot));
}

// The sizes every window carries for task bars and window switchers. Each is sent to the X
// server as the window is made; the 256 px one, four times the 128's pixels, stays with the
// desktop's icon theme, where launchers and docks find it by the application id.
inline constexpr Id kWindowIcons[] = {Icon16, Icon32, Icon48, Icon64, Icon128};

} // namespace emk::pictures
