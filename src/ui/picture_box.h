// A built-in picture stretched to fill its box, decoded and scaled once, when first needed.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace emk {

class PictureBox : public QWidget {
    Q_OBJECT

public:
    PictureBox(const QString& resource, const QRect& box, QWidget* parent);

    // Decodes and scales the picture unless that has been done; a missing picture leaves
    // the box empty.
    void load();
    bool isLoaded() const { return m_loaded; }
    const QPixmap& pixmap() const { return m_pixmap; }
    const QString& resource() const { return m_resource; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_resource;
    QPixmap m_pixmap;
    bool m_loaded = false;
};

// Loads every picture box of a window, the first time the window is shown.
void loadPictures(QWidget* window);

} // namespace emk
