// Decodes a picture from the resource system once and paints the pre-scaled copy.
#include "ui/picture_box.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QThreadPool>

#include <memory>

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decode(file.readAll(), path);
}

QImage PictureBox::decode(const QByteArray& contents, const QString& path)
{
    QBuffer buffer;
    buffer.setData(contents);
    // Read in the file's own format: a reader left to guess asks every image plugin whether it
    // reads the file, which loads all of them, SVG's among them.
    QImageReader reader(&buffer, path.endsWith(QLatin1String(".png")) ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

void PictureBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    startLoading();
}

void PictureBox::startLoading()
{
    if (m_loadStarted)
        return;
    m_loadStarted = true;
    // Above 100 % the copy at twice the size keeps the picture sharp.
    const qreal scale = devicePixelRatioF();
    m_scale = scale;
    m_path = resourcePath(m_picture, scale);
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("missing built-in picture %s", qPrintable(m_path));
        return;
    }
    // The designs stretch every picture to its box; the aspect ratio is not kept.
    const QSize pixels = scale == 1 ? size() : (QSizeF(size()) * scale).toSize();
    // Decoding and scaling are most of a window's first opening; a window's pictures decode
    // side by side on the pool's threads while the window itself is shown.
    auto decoded = std::make_shared<std::promise<QImage>>();
    m_loading = decoded->get_future();
    QThreadPool::globalInstance()->start(
        [decoded, contents = file.readAll(), path = m_path, pixels] {
            const QImage image = decode(contents, path);
            decoded->set_value(image.isNull() ? image
                                              : image.scaled(pixels, Qt::IgnoreAspectRatio,
                                                             Qt::SmoothTransformation));
        });
}

void PictureBox::takeLoaded()
{
    if (!m_loading.valid())
        return;
    const QImage image = m_loading.get();
    if (image.isNull()) {
        qWarning("missing built-in picture %s", qPrintable(m_path));
        return;
    }
    m_pixmap = QPixmap::fromImage(image);
    m_pixmap.setDevicePixelRatio(m_scale);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    takeLoaded();
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
}

} // namespace emk
