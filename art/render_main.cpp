// emk_render ART_DIR RESOURCES_DIR [--preview DIR]: renders every picture; previews show them
// boxed.
#include "picture_sources.h"
#include "svg_picture.h"
#include "vessel_drawing.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

namespace {

using emk::pictures::Picture;
using emk::pictures::Source;

// The picture's output path, read as Latin-1 from the data and size of its file name.
QString fileOf(const Picture& picture)
{
    return QString::fromLatin1(picture.file.data(), qsizetype(picture.file.size()));
}

// scale 1 is the picture as the table sizes it; 2 its copy for high-resolution screens.
QImage render(const Picture& picture, const QDir& artDir, int scale)
{
    // The vessel path does not use size, because vesselDrawing takes the scale itself.
    const QSize size(picture.width * scale, picture.height * scale);
    if (picture.source == Source::Vessel)
        return art::vesselDrawing(picture.id, scale);
    // Only drawings ask for an opaque white ground; the icon keeps its transparency.
    return art::renderSvg(artDir.filePath(art::svgSource(picture)), size,
                          picture.source == Source::Drawing);
}

// The picture as a PNG at full size and squeezed into each of its boxes, as the windows show it.
bool writePreviews(const Picture& picture, const QImage& image, const QDir& previewDir)
{
    // A picture "pictures/story2.jpg" gives the preview "story2.png" and, for a 178×208 box,
    // "story2-box178x208.png".
    const QString base = QFileInfo(fileOf(picture)).completeBaseName();
    bool ok = image.save(previewDir.filePath(base + ".png"));
    for (const QSize& box : art::boxesOf(picture.id)) {
        // The aspect ratio is ignored, so the preview is distorted just as a box of that size
        // would distort it.
        const QImage boxed = image.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The save comes before "&& ok", so the remaining previews are still written after one
        // fails; ok stays false once any save fails.
        ok = boxed.save(previewDir.filePath(
                 QString("%1-box%2x%3.png").arg(base).arg(box.width()).arg(box.height()))) &&
             ok;
    }
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    QString previewPath;
    // "--preview" and its directory may stand anywhere, and both are removed so that only the two
    // directories remain. A trailing "--preview" with no directory stays in the list and makes the
    // count wrong.
    if (const qsizetype at = args.indexOf("--preview"); at >= 0 && at + 1 < args.size()) {
        previewPath = args.at(at + 1);
        args.remove(at, 2);
    }
    if (args.size() != 2) {
        err << "usage: emk_render ART_DIR RESOURCES_DIR [--preview DIR]\n";
        return 2;
    }
    const QDir artDir(args.at(0));
    const QDir outDir(args.at(1));
    if (!previewPath.isEmpty())
        QDir().mkpath(previewPath);

    int failures = 0;
    // A failure is reported and counted but does not stop the loop, so every picture is tried.
    for (const Picture& picture : emk::pictures::kPictures) {
        const QImage image = render(picture, artDir, 1);
        const QString outPath = outDir.filePath(fileOf(picture));
        QDir().mkpath(QFileInfo(outPath).path());
        QString error = image.isNull() ? QString("cannot render %1").arg(fileOf(picture))
                                       : art::writeImage(image, outPath, picture.progressive);
        // The double-size copy is made only when the 1× write succeeded; its error, if any,
        // replaces the empty one.
        if (error.isEmpty() && emk::pictures::hasTwiceSize(picture)) {
            const QImage twice = render(picture, artDir, 2);
            const QString twicePath =
                outDir.filePath(QString::fromStdString(emk::pictures::twiceSizeFile(picture)));
            error = twice.isNull() ? QString("cannot render it at twice the size")
                                   : art::writeImage(twice, twicePath, picture.progressive);
        }
        // Previews are made from the 1× image only, and only once both writes have succeeded.
        if (error.isEmpty() && !previewPath.isEmpty() &&
            !writePreviews(picture, image, QDir(previewPath)))
            error = "cannot write its previews";
        if (!error.isEmpty()) {
            err << fileOf(picture) << ": " << error << "\n";
            ++failures;
        }
    }
    // Exits 0 when every picture was written and 1 on any failure; a usage error exits 2 earlier.
    return failures == 0 ? 0 : 1;
}
