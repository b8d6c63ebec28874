// Where a built-in picture is found and how it is read: its resource path, the copy at twice
// the size above a pixel ratio of 1, and decoding in the file's own format.
#pragma once

#include "resources/picture_table.h"

#include <QImage>
#include <QString>

class QByteArray;

namespace emk::pictures {

// ":/pictures/…"; above a pixel ratio of 1 the copy at twice the size, where there is one.
QString resourcePath(Id picture, qreal scale = 1);

// A built-in picture file, ":/…"; null where it is missing.
QImage decode(const QString& path);
// A picture file's contents, in the format its name ends in; null where they do not decode.
QImage decode(const QByteArray& contents, const QString& path);

// The one warning the program gives: a build that lacks one of its pictures.
void warnMissing(const QString& path);

} // namespace emk::pictures
