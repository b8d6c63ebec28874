// Decodes a picture once for every box of its file and size, and paints the shared scaled copy.
#include "ui/picture_box.h"

#include "ui/picture_loading.h"
#include "ui/pool_task.h"

#include <QFile>
#include <QHash>
#include <QPainter>

#include <chrono>
#include <future>
#include <memory>

namespace emk {
namespace {

// The same picture stretched to the same box at the same pixel ratio is drawn in several
// windows (the vessels, the brook): it is decoded and scaled once, and every box paints the one
// copy, for as long as one box shows it.
struct ScaledPicture {
    std::shared_future<QImage> loading; // until the first box takes it
    QPixmap pixmap;
    int boxes = 0;
};

QHash<QString, ScaledPicture>& scaledPictures()
{
    // Never destroyed: a box that outlives the program's end still finds it.
    static auto* pictures = new QHash<QString, ScaledPicture>;
    return *pictures;
}

QString scaledKey(const QString& path, QSize pixels, qreal scale)
{
    return QStringLiteral("%1 %2x%3 %4")
        .arg(path)
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(scale);
}

} // namespace

void PictureBox::shareScaled(const QString& key)
{
    if (!m_scaledKey.isEmpty()) {
        auto it = scaledPictures().find(m_scaledKey);
        if (it != scaledPictures().end() && --it->boxes == 0)
            scaledPictures().erase(it);
    }
    m_scaledKey = key;
    if (!key.isEmpty())
        ++scaledPictures()[key].boxes;
}

PictureBox::~PictureBox()
{
    shareScaled(QString());
}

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
    m_taken = false;
    m_pixmap = QPixmap();
    shareScaled(QString());
    m_scale = scale;
    m_path = pictures::resourcePath(m_picture, scale);
    // The designs stretch every picture to its box; the aspect ratio is not kept.
    const QSize pixels = scale == 1 ? size() : (QSizeF(size()) * scale).toSize();
    const QString key = scaledKey(m_path, pixels, scale);
    if (scaledPictures().contains(key)) {
        shareScaled(key);
        return;
    }
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        pictures::warnMissing(m_path);
        return;
    }
    shareScaled(key);
    // Decoding and scaling would be most of a window's first opening: they run on the pool's
    // threads, ahead of the opening while the program waits for the pupil, or side by side
    // while the window is shown.
    auto decoded = std::make_shared<std::promise<QImage>>();
    scaledPictures()[key].loading = decoded->get_future().share();
    runOnPool([decoded, contents = file.readAll(), path = m_path, pixels] {
        const QImage image = pictures::decode(contents, path);
        decoded->set_value(
            image.isNull() ? image
                           : image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    });
}

bool PictureBox::loaded() const
{
    if (m_taken || m_scaledKey.isEmpty())
        return true;
    const std::shared_future<QImage> loading = scaledPictures().value(m_scaledKey).loading;
    return !loading.valid() ||
           loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void PictureBox::takeLoaded()
{
    if (m_taken || m_scaledKey.isEmpty())
        return;
    m_taken = true;
    ScaledPicture& shared = scaledPictures()[m_scaledKey];
    if (shared.loading.valid()) {
        QImage image = shared.loading.get();
        // Once no future holds the scaled image, the pixmap takes over its pixels.
        shared.loading = {};
        if (!image.isNull()) {
            shared.pixmap = QPixmap::fromImage(std::move(image));
            shared.pixmap.setDevicePixelRatio(m_scale);
        }
    }
    if (shared.pixmap.isNull()) {
        pictures::warnMissing(m_path);
        return;
    }
    m_pixmap = shared.pixmap;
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
