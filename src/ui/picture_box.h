// A built-in picture stretched to fill its box, decoded and scaled the first time it is shown.
#pragma once

#include "picture_table.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace emk {

class PictureBox : public QWidget {
    Q_OBJECT

public:
    PictureBox(pictures::Id picture, const QRect& box, QWidget* parent);

    // ":/pictures/…"; above a pixel ratio of 1 the copy at twice the size, where there is one.
    static QString resourcePath(pictures::Id picture, qreal scale = 1);
    // A built-in picture file, ":/…"; null where it is missing.
    static QImage decode(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void load();

    pictures::Id m_picture;
    QPixmap m_pixmap;
    bool m_loaded = false;
};

} // namespace emk
