// Rendering an SVG source to an image, and writing images in the formats the program embeds.
#include "svg_picture.h"

#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>

namespace art {

// An invalid or unreadable SVG gives a null image, which main reports as "cannot render".
// Otherwise the document is stretched over the whole size.
QImage renderSvg(const QString& path, QSize size, bool opaque)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    // The painter is ended before the image is converted or returned, so no painting is still
    // pending on it.
    painter.end();
    return opaque ? image.convertToFormat(QImage::Format_RGB32) : image;
}

QString writeImage(const QImage& image, const QString& path, bool progressive)
{
    QImageWriter writer(path);
    // Only a path ending in ".jpg", in that case, is written as JPEG; any other path is written as
    // PNG, without quality or progressive settings.
    const bool jpeg = path.endsWith(".jpg");
    writer.setFormat(jpeg ? "jpeg" : "png");
    if (jpeg) {
        writer.setQuality(92);
        writer.setProgressiveScanWrite(progressive);
    }
    if (!writer.write(image))
        return writer.errorString();
    return {};
}

} // namespace art
