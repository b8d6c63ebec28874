// Every picture the program embeds, in one table; the boxes are the windows' picture boxes.
#include "picture_table.h"

namespace art {
namespace {

// Vessel outputs are always 174 pixels wide and have no SVG input; bottomRow becomes vesselBottom.
Picture vessel(const char* name, int height, int bottomRow, QList<QSize> boxes)
{
    return {Source::Vessel,     {},    QString("pictures/%1").arg(name),
            QSize(174, height), false, bottomRow,
            std::move(boxes)};
}

Picture drawing(const char* name, QSize size, QList<QSize> boxes, bool progressive = false)
{
    // The SVG input takes the name up to its first dot, so "story3a.png" gives the input
    // "pictures/story3a.svg" and the output "pictures/story3a.png". The output keeps its
    // extension, which chooses PNG or JPEG.
    QString base = QString(name).section('.', 0, 0);
    return {Source::Svg,
            QString("pictures/%1.svg").arg(base),
            QString("pictures/%1").arg(name),
            size,
            progressive,
            0,
            std::move(boxes)};
}

// Each side gives one square PNG from the shared "icon.svg": icon(32) gives
// "icon/emkostnik-32.png" at 32×32, with no boxes.
Picture icon(int side)
{
    return {Source::Icon,
            "icon.svg",
            QString("icon/emkostnik-%1.png").arg(side),
            QSize(side, side),
            false,
            0,
            {}};
}

QList<Picture> makeTable()
{
    // The order here is the order pictures() returns. Each pair is a box width by height, so the
    // short vessel is squeezed into four boxes 96 wide. Only the tap is written progressive.
    return {
        vessel("vessel_short.png", 155, 144, {{96, 112}, {96, 104}, {96, 88}, {96, 48}}),
        vessel("vessel_middle.png", 224, 216, {{96, 176}, {96, 168}, {96, 152}, {96, 136}}),
        vessel("vessel_tall.png", 280, 274, {{98, 232}, {98, 248}}),
        drawing("supply_barrel.png", {201, 272}, {{136, 160}}),
        drawing("supply_brook.jpg", {640, 495}, {{248, 168}}),
        drawing("supply_tap.jpg", {500, 500}, {{200, 160}}, true),
        drawing("story2.jpg", {268, 319}, {{178, 208}}),
        drawing("story3a.png", {468, 600}, {{88, 128}}),
        drawing("story3b.jpg", {358, 500}, {{90, 130}}),
        drawing("story4.jpg", {500, 488}, {{192, 202}}),
        drawing("story5.jpg", {400, 428}, {{192, 202}}),
        drawing("story6.jpg", {387, 401}, {{168, 170}}),
        drawing("story7.jpg", {640, 480}, {{168, 146}}),
        drawing("story8.jpg", {800, 600}, {{192, 152}}),
        drawing("story9.jpg", {543, 600}, {{178, 188}}),
        drawing("about.jpg", {210, 262}, {{80, 82}}),
        icon(16),
        icon(32),
        icon(48),
        icon(64),
        icon(128),
        icon(256),
    };
}

} // namespace

const QList<Picture>& pictures()
{
    // Built on the first call only; later calls return the same table. The function-local static
    // makes that first build thread-safe.
    static const QList<Picture> table = makeTable();
    return table;
}

} // namespace art
