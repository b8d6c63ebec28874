// The vessel outline drawn pixel by pixel: rim, curved lip, straight walls, flat bottom, white
// inside.
#include "vessel_drawing.h"

#include "ui/vessel_slot.h"

#include <QPointF>
#include <QVector>

#include <cmath>
#include <utility>

namespace art {
namespace {

using namespace emk::vessel_drawing;
constexpr int kThickness = kStroke;
const QRgb kGround = qRgb(255, 255, 225);
const QRgb kOutline = qRgb(63, 72, 204);
const QRgb kInside = qRgb(255, 255, 255);

void fillRect(QImage& image, int left, int top, int right, int bottom)
{
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            image.setPixel(x, y, kOutline);
}

// The left lip: the centre line of a 5-px stroke running from the rim's end down and inwards
// until it meets the centre of the straight wall, vertical there so the wall continues smoothly.
QVector<QPointF> lipCentreLine()
{
    const QPointF p0(kRimLeft + 2.5, kRimTop + 4.5);
    const QPointF p1(kRimLeft + 2.5, 19.0);
    const QPointF p2(kWallLeft + 2.5, 13.0);
    const QPointF p3(kWallLeft + 2.5, kWallsStraightFrom);
    QVector<QPointF> points;
    constexpr int steps = 400;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double u = 1.0 - t;
        points.append(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3);
    }
    return points;
}

void drawLips(QImage& image)
{
    const QVector<QPointF> line = lipCentreLine();
    const double radius = kThickness / 2.0;
    for (int y = kRimTop; y <= kWallsStraightFrom + 2; ++y) {
        for (int x = 0; x <= kWallLeft + kThickness; ++x) {
            const QPointF centre(x + 0.5, y + 0.5);
            for (const QPointF& p : line) {
                const QPointF d = p - centre;
                if (std::hypot(d.x(), d.y()) <= radius) {
                    image.setPixel(x, y, kOutline);
                    image.setPixel(kWidth - 1 - x, y, kOutline);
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

QImage vesselDrawing(emk::pictures::Id picture)
{
    const emk::VesselDrawing* drawing = nullptr;
    for (const emk::VesselDrawing* d : {&emk::kShortVessel, &emk::kMiddleVessel, &emk::kTallVessel})
        if (d->picture == picture)
            drawing = d;
    if (!drawing)
        return {};
    const int height = emk::pictures::picture(picture).height;
    const int bottomRow = drawing->bottomBand;
    QImage image(kWidth, height, QImage::Format_RGB32);
    image.fill(kGround);
    const int wallRight = kWidth - 1 - kWallLeft;
    const int bottomEnd = bottomRow + kThickness - 1;
    fillRect(image, kRimLeft, kRimTop, kWidth - 1 - kRimLeft, kRimTop + kThickness - 1);
    drawLips(image);
    fillRect(image, kWallLeft, kWallsStraightFrom, kWallLeft + kThickness - 1, bottomEnd);
    fillRect(image, wallRight - kThickness + 1, kWallsStraightFrom, wallRight, bottomEnd);
    fillRect(image, kWallLeft, bottomRow, wallRight, bottomEnd);
    fillInside(image, kWidth / 2, bottomRow - 1);
    return image;
}

} // namespace art
