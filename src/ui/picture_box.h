// A built-in picture stretched to fill its box, decoded and scaled the first time it is shown:
// on another core while the window is shown, ready by its first paint.
#pragma once

#include "resources/picture_table.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <future>

namespace emk {

class PictureBox : public QWidget {
    Q_OBJECT

public:
    PictureBox(pictures::Id picture, const QRect& box, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void startLoading();
    void takeLoaded();

    pictures::Id m_picture;
    QString m_path;    // the file being decoded
    qreal m_scale = 1; // the device pixel ratio it is decoded for
    std::future<QImage> m_loading;
    QPixmap m_pixmap;
    bool m_loadStarted = false;
};

} // namespace emk
