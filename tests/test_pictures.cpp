// The built-in pictures: each one's format, pixel size and opacity as the picture table says,
// and the vessel drawings' pixels as the windows' vessel slots rely on them.
#include "layout/colours.h"
#include "layout/vessel_slot.h"
#include "resources/picture_table.h"

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtTest>

namespace {

constexpr QRgb kGround = emk::colours::kBackground;
constexpr QRgb kOutline = emk::colours::kVesselOutline;
constexpr QRgb kInside = emk::colours::kVesselInside;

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

QString resourceOf(const emk::pictures::Picture& picture)
{
    return QStringLiteral(":/") + QString::fromLatin1(picture.file.data(), picture.file.size());
}

QString twiceResourceOf(const emk::pictures::Picture& picture)
{
    return QStringLiteral(":/") + QString::fromStdString(emk::pictures::twiceSizeFile(picture));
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
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<bool>("opaque");
    for (const emk::pictures::Picture& picture : emk::pictures::kPictures) {
        const QString path = resourceOf(picture);
        const QByteArray format(path.endsWith(".jpg") ? "jpeg" : "png");
        const bool opaque = picture.source != emk::pictures::Source::Icon;
        QTest::newRow(qPrintable(path)) << path << format << QSize(picture.width, picture.height)
                                        << picture.progressive << opaque;
        // Its copy for high-resolution screens follows the same rules at twice the size.
        if (emk::pictures::hasTwiceSize(picture)) {
            const QString twice = twiceResourceOf(picture);
            QTest::newRow(qPrintable(twice))
                << twice << format << QSize(2 * picture.width, 2 * picture.height)
                << picture.progressive << opaque;
        }
    }
}

void TestPictures::embeddedPicture()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(bool, progressive);
    QFETCH(bool, opaque);

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.size(), size);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    if (format == "jpeg") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(startOfFrameMarker(file.readAll()), progressive ? 0xC2 : 0xC0);
    }
    if (opaque)
        QVERIFY(everyPixelOpaque(image));
}

// The table and the embedded files name the same pictures, each once.
void TestPictures::nothingElseEmbedded()
{
    QSet<QString> embedded;
    for (const char* dir : {":/pictures", ":/icon"}) {
        QDirIterator it(dir, QDir::Files);
        while (it.hasNext())
            embedded.insert(it.next());
    }
    QSet<QString> listed;
    int id = 0;
    for (const emk::pictures::Picture& picture : emk::pictures::kPictures) {
        QCOMPARE(int(picture.id), id++); // the table is in Id order
        listed.insert(resourceOf(picture));
        if (emk::pictures::hasTwiceSize(picture))
            listed.insert(twiceResourceOf(picture));
    }
    QCOMPARE(embedded, listed);
}

void TestPictures::vesselDrawing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("bottomRow");
    QTest::addColumn<int>("scale");
    for (const emk::VesselDrawing* d :
         {&emk::kShortVessel, &emk::kMiddleVessel, &emk::kTallVessel}) {
        const emk::pictures::Picture& picture = emk::pictures::picture(d->picture);
        QTest::newRow(qPrintable(resourceOf(picture))) << resourceOf(picture) << d->bottomBand << 1;
        QTest::newRow(qPrintable(twiceResourceOf(picture)))
            << twiceResourceOf(picture) << d->bottomBand << 2;
    }
}

// The drawing's rows and columns as the windows rely on them, at 1× and at 2×, where every
// row and column of the 1× drawing becomes two.
void TestPictures::vesselDrawing()
{
    namespace d = emk::vessel_drawing;
    QFETCH(QString, path);
    QFETCH(int, bottomRow);
    QFETCH(int, scale);
    const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.width(), d::kWidth * scale);
    const int last = image.width() - 1;
    const int stroke = d::kStroke * scale;
    const int wallLeft = d::kWallLeft * scale, insideLeft = d::kInsideLeft * scale;
    const int rightWall = d::kInsideEnd * scale;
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
