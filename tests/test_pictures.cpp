// The built-in pictures: each one's format, pixel size and opacity as the picture table says,
// and the vessel drawings' pixels as the windows' vessel slots rely on them.
#include "picture_table.h"
#include "ui/vessel_slot.h"

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtTest>

namespace {

const QRgb kGround = qRgb(255, 255, 225);
const QRgb kOutline = qRgb(63, 72, 204);
const QRgb kInside = qRgb(255, 255, 255);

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
        QTest::newRow(qPrintable(path))
            << path << QByteArray(path.endsWith(".jpg") ? "jpeg" : "png")
            << QSize(picture.width, picture.height) << picture.progressive
            << (picture.source != emk::pictures::Source::Icon);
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
    }
    QCOMPARE(listed.size(), id);
    QCOMPARE(embedded, listed);
}

void TestPictures::vesselDrawing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("bottomRow");
    for (const emk::VesselDrawing* d : {&emk::kShortVessel, &emk::kMiddleVessel, &emk::kTallVessel})
        QTest::newRow(emk::pictures::picture(d->picture).file.data())
            << resourceOf(emk::pictures::picture(d->picture)) << d->bottomBand;
}

void TestPictures::vesselDrawing()
{
    namespace d = emk::vessel_drawing;
    QFETCH(QString, path);
    QFETCH(int, bottomRow);
    const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.width(), d::kWidth);
    const int last = d::kWidth - 1;
    const int rightWall = d::kInsideEnd;

    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    QCOMPARE(colours, (QSet<QRgb>{kGround, kOutline, kInside}));

    for (int y = 0; y < d::kRimTop; ++y)
        QCOMPARE(runColour(image, y, 0, last), kGround);
    // The rim runs across nearly the whole width; its ends curve down into the lips.
    for (int y = d::kRimTop; y < d::kRimTop + d::kStroke; ++y)
        QCOMPARE(runColour(image, y, 12, last - 12), kOutline);
    for (int y = d::kWallsStraightFrom; y < bottomRow; ++y) {
        QCOMPARE(runColour(image, y, 0, d::kWallLeft - 1), kGround);
        QCOMPARE(runColour(image, y, d::kWallLeft, d::kInsideLeft - 1), kOutline);
        QCOMPARE(runColour(image, y, d::kInsideLeft, rightWall - 1), kInside);
        QCOMPARE(runColour(image, y, rightWall, rightWall + d::kStroke - 1), kOutline);
        QCOMPARE(runColour(image, y, rightWall + d::kStroke, last), kGround);
    }
    for (int y = bottomRow; y < bottomRow + d::kStroke; ++y) {
        QCOMPARE(runColour(image, y, 0, d::kWallLeft - 1), kGround);
        QCOMPARE(runColour(image, y, d::kWallLeft, rightWall + d::kStroke - 1), kOutline);
        QCOMPARE(runColour(image, y, rightWall + d::kStroke, last), kGround);
    }
    for (int y = bottomRow + d::kStroke; y < image.height(); ++y)
        QCOMPARE(runColour(image, y, 0, last), kGround);
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
