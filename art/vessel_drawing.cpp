// The vessel outline drawn pixel by pixel: rim, curved lip, straight walls, flat bottom, white
// inside.
#include "vessel_drawing.h"

#include "layout/colours.h"
#include "layout/vessel_slot.h"

#include <QPointF>
#include <QVector>

#include <cmath>
#include <utility>

namespace art {
namespace {

using namespace emk::vessel_drawing;
constexpr QRgb kGround = emk::colours::kBackground;
constexpr QRgb kOutline = emk::colours::kVesselOutline;
constexpr QRgb kInside = emk::colours::kVesselInside;

// The drawing at 1× or a whole multiple of it: every row, column and curve scaled alike.
struct Scaled {
    int scale;
    int operator()(int pixels) const { return pixels * scale; }
    QPointF operator()(QPointF point) const { return point * scale; }
};

void fillRect(QImage& image, int left, int top, int right, int bottom)
{
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            image.setPixel(x, y, kOutline);
}

// The left lip: the centre line of a stroke running from the rim's end down and inwards until
// it meets the centre of the straight wall, vertical there so the wall continues smoothly.
QVector<QPointF> lipCentreLine(Scaled s)
{
    const double half = kStroke / 2.0;
    const QPointF p0 = s(QPointF(kRimLeft + half, kRimTop + kStroke - 0.5));
    const QPointF p1 = s(QPointF(kRimLeft + half, 19.0));
    const QPointF p2 = s(QPointF(kWallLeft + half, 13.0));
    const QPointF p3 = s(QPointF(kWallLeft + half, kWallsStraightFrom));
    QVector<QPointF> points;
    constexpr int steps = 400;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double u = 1.0 - t;
        points.append(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3);
    }
    return points;
}

void drawLips(QImage& image, Scaled s)
{
    const QVector<QPointF> line = lipCentreLine(s);
    const double radius = s.scale * kStroke / 2.0;
    const int width = s(kWidth);
    for (int y = s(kRimTop); y < s(kWallsStraightFrom + 3); ++y) {
        for (int x = 0; x < s(kWallLeft + kStroke + 1); ++x) {
            const QPointF centre(x + 0.5, y + 0.5);
            for (const QPointF& p : line) {
                const QPointF d = p - centre;
                if (std::hypot(d.x(), d.y()) <= radius) {
                    image.setPixel(x, y, kOutline);
                    image.setPixel(width - 1 - x, y, kOutline);
                    break;
                }
            }
        }
    }
}

// Paints the inside white, starting from a point inside and spreading over ground pixels only.
void fillInside(QImage& image, int x, int y)
{
    QVector<std::pair<int, int>> stack{{x, y}};
    while (!stack.isEmpty()) {
        const auto [px, py] = stack.takeLast();
        if (px < 0 || py < 0 || px >= image.width() || py >= image.height())
            continue;
        if (image.pixel(px, py) != kGround)
            continue;
        image.setPixel(px, py, kInside);
        stack.append({px + 1, py});
        stack.append({px - 1, py});
        stack.append({px, py + 1});
        stack.append({px, py - 1});
    }
}

} // namespace

QImage vesselDrawing(emk::pictures::Id picture, int scale)
{
    const emk::VesselDrawing* drawing = nullptr;
    for (const emk::VesselDrawing* d : {&emk::kShortVessel, &emk::kMiddleVessel, &emk::kTallVessel})
        if (d->picture == picture)
            drawing = d;
    if (!drawing || scale < 1)
        return {};
    const Scaled s{scale};
    const int width = s(kWidth);
    const int bottomRow = s(drawing->bottomBand);
    const int stroke = s(kStroke);
    QImage image(width, s(emk::pictures::picture(picture).height), QImage::Format_RGB32);
    image.fill(kGround);
    const int wallRight = width - 1 - s(kWallLeft);
    const int bottomEnd = bottomRow + stroke - 1;
    fillRect(image, s(kRimLeft), s(kRimTop), width - 1 - s(kRimLeft), s(kRimTop) + stroke - 1);
    drawLips(image, s);
    fillRect(image, s(kWallLeft), s(kWallsStraightFrom), s(kWallLeft) + stroke - 1, bottomEnd);
    fillRect(image, wallRight - stroke + 1, s(kWallsStraightFrom), wallRight, bottomEnd);
    fillRect(image, s(kWallLeft), bottomRow, wallRight, bottomEnd);
    fillInside(image, width / 2, bottomRow - 1);
    return image;
}

} // namespace art
