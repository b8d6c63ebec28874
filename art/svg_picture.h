// Rendering an SVG source to an image, and writing images in the formats the program embeds.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace art {

// The SVG stretched to `size`; opaque pictures get a white ground and no alpha channel.
QImage renderSvg(const QString& path, QSize size, bool opaque);

// Writes PNG or JPEG by the file's extension; returns an error text, empty on success.
QString writeImage(const QImage& image, const QString& path, bool progressive);

} // namespace art
