// Decodes a picture from the resource system once and paints the pre-scaled copy.
#include "ui/picture_box.h"

#include "ui/picture_loading.h"

#include <QFile>
#include <QPainter>
#include <QThreadPool>

#include <chrono>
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

void PictureBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    startLoading();
}

void PictureBox::startLoading()
{
    // Above 100 % the copy at twice the size keeps the picture sharp. A box readied before its
    // window was shown decodes again should the window open at another pixel ratio.
    const qreal scale = devicePixelRatioF();
    if (m_loadStarted && scale == m_scale)
        return;
    m_loadStarted = true;
    m_pixmap = QPixmap();
    m_scale = scale;
    m_path = pictures::resourcePath(m_picture, scale);
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        pictures::warnMissing(m_path);
        return;
    }
    // The designs stretch every picture to its box; the aspect ratio is not kept.
    const QSize pixels = scale == 1 ? size() : (QSizeF(size()) * scale).toSize();
    // Decoding and scaling would be most of a window's first opening: they run on the pool's
    // threads, ahead of the opening while the program waits for the pupil, or side by side
    // while the window is shown.
    auto decoded = std::make_shared<std::promise<QImage>>();
    m_loading = decoded->get_future();
    QThreadPool::globalInstance()->start(
        [decoded, contents = file.readAll(), path = m_path, pixels] {
            const QImage image = pictures::decode(contents, path);
            decoded->set_value(image.isNull() ? image
                                              : image.scaled(pixels, Qt::IgnoreAspectRatio,
                                                             Qt::SmoothTransformation));
        });
}

bool PictureBox::loaded() const
{
    return !m_loading.valid() ||
           m_loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void PictureBox::takeLoaded()
{
    if (!m_loading.valid())
        return;
    const QImage image = m_loading.get();
    if (image.isNull()) {
        pictures::warnMissing(m_path);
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
