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
}

QString PictureBox::resourcePath(pictures::Id picture)
{
    const std::string_view file = pictures::picture(picture).file;
    return QStringLiteral(":/") +
           QString::fromLatin1(file.data(), static_cast<qsizetype>(file.size()));
}

QImage PictureBox::decode(pictures::Id picture)
{
    // Read in the file's own format: a reader left to guess asks every image plugin whether it
    // reads the file, which loads all of them, SVG's among them.
    const QString path = resourcePath(picture);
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
    const QImage image = decode(m_picture);
    if (image.isNull()) {
        qWarning("missing built-in picture %s", qPrintable(resourcePath(m_picture)));
        return;
    }
    // The designs stretch every picture to its box; the aspect ratio is not kept.
    m_pixmap =
        QPixmap::fromImage(image.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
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
