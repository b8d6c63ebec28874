// A built-in picture stretched to fill its box, decoded and scaled on another core before its
// window first opens, or at its first paint.
#pragma once

#include "resources/picture_table.h"

#include <QPixmap>
#include <QWidget>

namespace emk {

class PictureBox : public QWidget {
    Q_OBJECT

public:
    PictureBox(pictures::Id picture, const QRect& box, QWidget* parent);
    ~PictureBox() override;

    // Starts decoding and scaling on Qt's pool at the pixel ratio the box has now; nothing if
    // that has started already. loaded() says when it is done.
    void startLoading();
    // Whether the picture is decoded and scaled at the box's pixel ratio, ready to paint.
    bool isLoaded() const;

signals:
    // The picture is in, or found missing.
    void loaded();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class ScaledPictures;
    enum class Decode { OnPool, Here };
    // Asks for the copy at the box's pixel ratio now, which it shares with every box of its
    // file, size and pixel ratio: decoded where asked, unless it is there already or, on the
    // pool, on its way.
    void load(Decode where);
    // The copy is in: shown from now on, null where the picture is missing.
    void takePicture(const QPixmap& pixmap);

    pictures::Id m_picture;
    QString m_path;      // the file it shows
    qreal m_scale = 0;   // the device pixel ratio it is decoded for, 0 before it is asked for
    QString m_scaledKey; // the scaled copy it shares
    QPixmap m_pixmap;
    bool m_loaded = false;
};

} // namespace emk
