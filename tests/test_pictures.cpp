// The built-in pictures: each one's format, pixel size and opacity as the design gives them,
// with its copy at twice the size, and the vessel drawings' pixels as the level bars rely on them.
#include "design_layout.h"
#include "picture_check.h"

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtTest>

namespace {

const QRgb kGround = design::kBackground.rgb();
const QRgb kOutline = design::kVesselOutline.rgb();
const QRgb kInside = design::kVesselInside.rgb();

// The marker of the first start-of-frame segment: 0xC0 baseline, 0xC2 progressive; 0 if none.
int startOfFrameMarker(const QByteArray& jpeg)
{
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && uchar(jpeg.at(at)) == 0xFF) {
        const int marker = uchar(jpeg.at(at + 1));
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame)
            return marker;
        at += 2 + (uchar(jpeg.at(at + 2)) << 8 | uchar(jpeg.at(at + 3)));
    }
    return 0;
}

bool everyPixelOpaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                return false;
    return true;
}

QString rowName(const design::Picture& picture, int factor)
{
    return QStringLiteral("%1 %2x").arg(QLatin1String(picture.role)).arg(factor);
}

// The colour of every pixel in columns [left, right] of row y, or 0 if they differ.
QRgb runColour(const QImage& image, int y, int left, int right)
{
    const QRgb first = image.pixel(left, y);
    for (int x = left + 1; x <= right; ++x)
        if (image.pixel(x, y) != first)
            return 0;
    return first;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void embeddedPicture_data();
    void embeddedPicture();
    void nothingElseEmbedded();
    void vesselDrawing_data();
    void vesselDrawing();
};

void TestPictures::embeddedPicture_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("factor");
    for (int picture = 0; picture < int(design::kPictures.size()); ++picture)
        for (int factor : {1, 2})
            QTest::newRow(qPrintable(rowName(*design::kPictures[picture], factor)))
                << picture << factor;
}

// Each picture once, at its size and at twice its size, in its format, and opaque.
void TestPictures::embeddedPicture()
{
    QFETCH(int, picture);
    QFETCH(int, factor);
    const design::Picture& designed = *design::kPictures[picture];
    const QStringList files = design::filesOf(designed, factor);
    QCOMPARE(files.size(), 1);
    const QString path = files.first();
    const QSize size = designed.pixels * factor;

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), designed.format);
    QCOMPARE(reader.size(), size);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    if (designed.format == "jpeg") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(startOfFrameMarker(file.readAll()), designed.progressive ? 0xC2 : 0xC0);
    }
    QVERIFY(everyPixelOpaque(image));
}

// Beside the design's pictures only the program's icon is built in, in square PNGs.
void TestPictures::nothingElseEmbedded()
{
    QStringList pictures;
    for (QDirIterator it(QStringLiteral(":/pictures"), QDir::Files); it.hasNext();)
        pictures << it.next();
    QCOMPARE(pictures.size(), 2 * int(design::kPictures.size()));
    for (QDirIterator it(QStringLiteral(":/icon"), QDir::Files); it.hasNext();) {
        QImageReader reader(it.next());
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size().width(), reader.size().height());
    }
}

void TestPictures::vesselDrawing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("bottomRow");
    QTest::addColumn<int>("scale");
    for (const design::Picture* drawing :
         {&design::kShortVessel, &design::kMiddleVessel, &design::kTallVessel})
        for (int factor : {1, 2})
            QTest::newRow(qPrintable(rowName(*drawing, factor)))
                << design::filesOf(*drawing, factor).value(0) << design::bottomBandOf(*drawing)
                << factor;
}

// The drawing's rows and columns as the windows rely on them, at 1× and at 2×, where every
// row and column of the 1× drawing becomes two.
void TestPictures::vesselDrawing()
{
    namespace d = design::beaker;
    QFETCH(QString, path);
    QFETCH(int, bottomRow);
    QFETCH(int, scale);
    const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.width(), d::kWidth * scale);
    const int last = image.width() - 1;
    const int stroke = d::kStroke * scale;
    const int wallLeft = d::kLeftWall * scale, insideLeft = d::kInsideLeft * scale;
    const int rightWall = d::kRightWall * scale;
    const int rimTop = d::kRimTop * scale, straightFrom = d::kWallsStraightFrom * scale;
    const int band = bottomRow * scale;

    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    QCOMPARE(colours, (QSet<QRgb>{kGround, kOutline, kInside}));

    for (int y = 0; y < rimTop; ++y)
        QCOMPARE(runColour(image, y, 0, last), kGround);
    // The rim runs across nearly the whole width; its ends curve down into the lips.
    for (int y = rimTop; y < rimTop + stroke; ++y)
        QCOMPARE(runColour(image, y, 12 * scale, last - 12 * scale), kOutline);
    for (int y = straightFrom; y < band; ++y) {
        QCOMPARE(runColour(image, y, 0, wallLeft - 1), kGround);
        QCOMPARE(runColour(image, y, wallLeft, insideLeft - 1), kOutline);
        QCOMPARE(runColour(image, y, insideLeft, rightWall - 1), kInside);
        QCOMPARE(runColour(image, y, rightWall, rightWall + stroke - 1), kOutline);
        QCOMPARE(runColour(image, y, rightWall + stroke, last), kGround);
    }
    for (int y = band; y < band + stroke; ++y) {
        QCOMPARE(runColour(image, y, 0, wallLeft - 1), kGround);
        QCOMPARE(runColour(image, y, wallLeft, rightWall + stroke - 1), kOutline);
        QCOMPARE(runColour(image, y, rightWall + stroke, last), kGround);
    }
    for (int y = band + stroke; y < image.height(); ++y)
        QCOMPARE(runColour(image, y, 0, last), kGround);
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
