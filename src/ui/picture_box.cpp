// Decodes a picture from the resource system once and paints the pre-scaled copy.
#include "ui/picture_box.h"

#include <QImage>
#include <QPainter>

namespace emk {

PictureBox::PictureBox(const QString& resource, const QRect& box, QWidget* parent)
    : QWidget(parent)
    , m_resource(resource)
{
    setGeometry(box);
}

void PictureBox::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    const QImage image(m_resource);
    if (image.isNull())
        return;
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

void loadPictures(QWidget* window)
{
    for (PictureBox* box : window->findChildren<PictureBox*>())
        box->load();
}

} // namespace emk
