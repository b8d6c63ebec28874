// The built-in pictures: each one's format, pixel size and opacity, and the vessel drawings'
// pixels.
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

struct Picture {
    QString path;
    QByteArray format;
    QSize size;
    bool progressive;
    bool opaque; // the icons may be transparent; every other picture must not be
};

QList<Picture> embeddedPictures()
{
    QList<Picture> list = {
        {":/pictures/vessel_short.png", "png", {174, 155}, false, true},
        {":/pictures/vessel_middle.png", "png", {174, 224}, false, true},
        {":/pictures/vessel_tall.png", "png", {174, 280}, false, true},
        {":/pictures/supply_barrel.png", "png", {201, 272}, false, true},
        {":/pictures/supply_brook.jpg", "jpeg", {640, 495}, false, true},
        {":/pictures/supply_tap.jpg", "jpeg", {500, 500}, true, true},
        {":/pictures/story2.jpg", "jpeg", {268, 319}, false, true},
        {":/pictures/story3a.png", "png", {468, 600}, false, true},
        {":/pictures/story3b.jpg", "jpeg", {358, 500}, false, true},
        {":/pictures/story4.jpg", "jpeg", {500, 488}, false, true},
        {":/pictures/story5.jpg", "jpeg", {400, 428}, false, true},
        {":/pictures/story6.jpg", "jpeg", {387, 401}, false, true},
        {":/pictures/story7.jpg", "jpeg", {640, 480}, false, true},
        {":/pictures/story8.jpg", "jpeg", {800, 600}, false, true},
        {":/pictures/story9.jpg", "jpeg", {543, 600}, false, true},
        {":/pictures/about.jpg", "jpeg", {210, 262}, false, true},
    };
    for (int side : {16, 32, 48, 64, 128, 256})
        list.append(
            {QString(":/icon/emkostnik-%1.png").arg(side), "png", {side, side}, false, false});
    return list;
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
    for (const Picture& picture : embeddedPictures())
        QTest::newRow(qPrintable(picture.path)) << picture.path << picture.format << picture.size
                                                << picture.progressive << picture.opaque;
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

void TestPictures::nothingElseEmbedded()
{
    QSet<QString> embedded;
    for (const char* dir : {":/pictures", ":/icon"}) {
        QDirIterator it(dir, QDir::Files);
        while (it.hasNext())
            embedded.insert(it.next());
    }
    QSet<QString> listed;
    for (const Picture& picture : embeddedPictures())
        listed.insert(picture.path);
    QCOMPARE(embedded, listed);
}

void TestPictures::vesselDrawing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("bottomRow");
    QTest::newRow("short") << ":/pictures/vessel_short.png" << 144;
    QTest::newRow("middle") << ":/pictures/vessel_middle.png" << 216;
    QTest::newRow("tall") << ":/pictures/vessel_tall.png" << 274;
}

void TestPictures::vesselDrawing()
{
    QFETCH(QString, path);
    QFETCH(int, bottomRow);
    const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.width(), 174);

    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    QCOMPARE(colours, (QSet<QRgb>{kGround, kOutline, kInside}));

    for (int y = 0; y < 4; ++y)
        QCOMPARE(runColour(image, y, 0, 173), kGround);
    for (int y = 4; y <= 8; ++y)
        QCOMPARE(runColour(image, y, 12, 161), kOutline);
    for (int y = 27; y < bottomRow; ++y) {
        QCOMPARE(runColour(image, y, 0, 22), kGround);
        QCOMPARE(runColour(image, y, 23, 27), kOutline);
        QCOMPARE(runColour(image, y, 28, 145), kInside);
        QCOMPARE(runColour(image, y, 146, 150), kOutline);
        QCOMPARE(runColour(image, y, 151, 173), kGround);
    }
    for (int y = bottomRow; y < bottomRow + 5; ++y) {
        QCOMPARE(runColour(image, y, 0, 22), kGround);
        QCOMPARE(runColour(image, y, 23, 150), kOutline);
        QCOMPARE(runColour(image, y, 151, 173), kGround);
    }
    for (int y = bottomRow + 5; y < image.height(); ++y)
        QCOMPARE(runColour(image, y, 0, 173), kGround);
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
