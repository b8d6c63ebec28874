// Reads built-in pictures from the resource system without asking Qt's image plugins to guess.
#include "ui/picture_loading.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace emk::pictures {

QString resourcePath(Id id, qreal scale)
{
    const Picture& entry = picture(id);
    if (scale > 1 && hasTwiceSize(entry))
        return QStringLiteral(":/") + QString::fromStdString(twiceSizeFile(entry));
    return QStringLiteral(":/") +
           QString::fromLatin1(entry.file.data(), static_cast<qsizetype>(entry.file.size()));
}

QImage decode(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decode(file.readAll(), path);
}

QImage decode(const QByteArray& contents, const QString& path)
{
    QBuffer buffer;
    buffer.setData(contents);
    // Read in the file's own format: a reader left to guess asks every image plugin whether it
    // reads the file, which loads all of them, SVG's among them.
    QImageReader reader(&buffer, path.endsWith(QLatin1String(".png")) ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

void warnMissing(const QString& path)
{
    qWarning("missing built-in picture %s", qPrintable(path));
}

} // namespace emk::pictures
