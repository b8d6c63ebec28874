// Decodes a picture from the resource system once and paints the pre-scaled copy.
#include "ui/picture_box.h"

#include <QImageReader>
#include <QPainter>

namespace emk {

PictureBox::PictureBox(pictures::Id picture, const QRect& box, QWidget* parent)
    : QWidget(parent)
    , m_picture(picture)
{
    setGeometry(box);
    const std::string_view description = pictures::picture(picture).description;
    if (!description.empty())
        setAccessibleName(QString::fromUtf8(description.data(), qsizetype(description.size())));
}

QString PictureBox::resourcePath(pictures::Id picture, qreal scale)
{
    const pictures::Picture& entry = pictures::picture(picture);
    if (scale > 1 && pictures::hasTwiceSize(entry))
        return QStringLiteral(":/") + QString::fromStdString(pictures::twiceSizeFile(entry));
    return QStringLiteral(":/") +
           QString::fromLatin1(entry.file.data(), static_cast<qsizetype>(entry.file.size()));
}

QImage PictureBox::decode(const QString& path)
{
    // Read in the file's own format: a reader left to guess asks every image plugin whether it
    // reads the file, which loads all of them, SVG's among them.
    QImageReader reader(path, path.endsWith(QLatin1String(".png")) ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

void PictureBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    load();
}

void PictureBox::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    // Above 100 % the copy at twice the size keeps the picture sharp.
    const qreal scale = devicePixelRatioF();
    const QString path = resourcePath(m_picture, scale);
    const QImage image = decode(path);
    if (image.isNull()) {
        qWarning("missing built-in picture %s", qPrintable(path));
        return;
    }
    // The designs stretch every picture to its box; the aspect ratio is not kept.
    const QSize pixels = scale == 1 ? size() : (QSizeF(size()) * scale).toSize();
    m_pixmap =
        QPixmap::fromImage(image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_pixmap.setDevicePixelRatio(scale);
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
}

} // namespace emk
