// Decodes a picture once for every box of its file and size, and paints the shared scaled copy.
#include "ui/picture_box.h"

#include "ui/picture_loading.h"
#include "ui/pool_task.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QPainter>

namespace emk {

// The same picture stretched to the same box at the same pixel ratio is drawn in several
// windows (the vessels, the brook): it is decoded and scaled once, and every box paints the one
// copy, for as long as one box shows it.
class ScaledPictures {
public:
    struct Copy {
        QPixmap pixmap;
        QList<PictureBox*> boxes;
        bool decoding = false;
        bool done = false;
    };

    static ScaledPictures& instance()
    {
        // Never destroyed: a box that outlives the program's end still finds it.
        static auto* pictures = new ScaledPictures;
        return *pictures;
    }

    Copy& copy(const QString& key) { return m_copies[key]; }
    Copy& join(const QString& key, PictureBox* box)
    {
        Copy& copy = m_copies[key];
        copy.boxes << box;
        return copy;
    }
    void leave(const QString& key, PictureBox* box)
    {
        auto it = m_copies.find(key);
        if (it == m_copies.end())
            return;
        it->boxes.removeOne(box);
        if (it->boxes.isEmpty())
            m_copies.erase(it);
    }

    // A decoding's end: every box of the key shows the picture, or says it is missing. A copy
    // that came in another way already, or whose boxes have all gone, takes nothing.
    void decoded(const QString& key, QImage image, qreal scale)
    {
        auto it = m_copies.find(key);
        if (it == m_copies.end() || it->done)
            return;
        it->done = true;
        it->decoding = false;
        if (!image.isNull()) {
            it->pixmap = QPixmap::fromImage(std::move(image));
            it->pixmap.setDevicePixelRatio(scale);
        }
        const QPixmap pixmap = it->pixmap;
        for (PictureBox* box : QList<PictureBox*>(it->boxes))
            box->takePicture(pixmap);
    }

private:
    QHash<QString, Copy> m_copies;
};

namespace {

QString scaledKey(const QString& path, QSize pixels, qreal scale)
{
    return QStringLiteral("%1 %2x%3 %4")
        .arg(path)
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(scale);
}

// The designs stretch every picture to its box; the aspect ratio is not kept.
QImage scaledPicture(const QByteArray& contents, const QString& path, QSize pixels)
{
    const QImage image = pictures::decode(contents, path);
    return image.isNull() ? image
                          : image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

PictureBox::PictureBox(pictures::Id picture, const QRect& box, QWidget* parent)
    : QWidget(parent)
    , m_picture(picture)
{
    setGeometry(box);
    const std::string_view description = pictures::picture(picture).description;
    if (!description.empty())
        setAccessibleName(QString::fromUtf8(description.data(), qsizetype(description.size())));
}

PictureBox::~PictureBox()
{
    if (!m_scaledKey.isEmpty())
        ScaledPictures::instance().leave(m_scaledKey, this);
}

bool PictureBox::isLoaded() const
{
    return m_loaded && m_scale == devicePixelRatioF();
}

void PictureBox::startLoading()
{
    load(Decode::OnPool);
}

void PictureBox::load(Decode where)
{
    // Above 100 % the copy at twice the size keeps the picture sharp. A box readied before its
    // window was shown decodes again should the window open at another pixel ratio.
    const qreal scale = devicePixelRatioF();
    if (scale == m_scale && (m_loaded || where == Decode::OnPool))
        return;
    ScaledPictures& pictures = ScaledPictures::instance();
    const QSize pixels = scale == 1 ? size() : (QSizeF(size()) * scale).toSize();
    if (scale != m_scale) {
        m_scale = scale;
        m_loaded = false;
        m_pixmap = QPixmap();
        if (!m_scaledKey.isEmpty())
            pictures.leave(m_scaledKey, this);
        m_path = pictures::resourcePath(m_picture, scale);
        m_scaledKey = scaledKey(m_path, pixels, scale);
        const ScaledPictures::Copy& copy = pictures.join(m_scaledKey, this);
        if (copy.done) {
            takePicture(copy.pixmap);
            return;
        }
        if (copy.decoding && where == Decode::OnPool)
            return;
    }
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        pictures.decoded(m_scaledKey, QImage(), scale);
        return;
    }
    const QByteArray contents = file.readAll();
    if (where == Decode::Here) {
        pictures.decoded(m_scaledKey, scaledPicture(contents, m_path, pixels), scale);
        return;
    }
    // Decoding and scaling would be most of a window's first opening: they run on the pool,
    // ahead of the opening while the program waits for the pupil.
    pictures.copy(m_scaledKey).decoding = true;
    runOnPool([contents, path = m_path, pixels] { return scaledPicture(contents, path, pixels); },
              [key = m_scaledKey, scale](QImage image) {
                  ScaledPictures::instance().decoded(key, std::move(image), scale);
              });
}

void PictureBox::takePicture(const QPixmap& pixmap)
{
    m_loaded = true;
    m_pixmap = pixmap;
    if (pixmap.isNull())
        pictures::warnMissing(m_path);
    // A box that decodes as it paints paints the picture now.
    if (!testAttribute(Qt::WA_WState_InPaintEvent))
        update();
    emit loaded();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    // A window opened before its pictures came in decodes what it lacks here.
    load(Decode::Here);
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
}

} // namespace emk
