// A built-in picture found by what the design says of it (its pixel size), and the check that a
// picture box shows it stretched over the whole box, as the pupil sees it.
#pragma once

#include "design_layout.h"

#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace design {

// The built-in files of this picture's size times factor: 1 for the picture, 2 for its copy for
// screens scaled above 100 %.
inline QStringList filesOf(const Picture& picture, int factor)
{
    QStringList found;
    QDirIterator it(QStringLiteral(":/pictures"), QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QImageReader(path).size() == picture.pixels * factor)
            found << path;
    }
    return found;
}

} // namespace design

namespace ui {

// Above a pixel ratio of 1 the box shows the copy at twice the size, so that it stays sharp.
inline void checkShows(QWidget* box, const design::Picture& picture)
{
    const qreal scale = box->devicePixelRatioF();
    const QStringList files = design::filesOf(picture, scale > 1 ? 2 : 1);
    QVERIFY2(files.size() == 1, qPrintable(QStringLiteral("%1 files for %2: %3")
                                               .arg(files.size())
                                               .arg(QLatin1String(picture.role))
                                               .arg(files.join(QLatin1Char(' ')))));
    QImage expected = QImage(files.first())
                          .scaled((QSizeF(box->size()) * scale).toSize(), Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32);
    expected.setDevicePixelRatio(1);
    QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    QVERIFY2(shown == expected,
             qPrintable(QStringLiteral("%1 does not show %2")
                            .arg(box->objectName(), QLatin1String(picture.role))));
}

} // namespace ui
