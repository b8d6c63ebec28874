// A built-in picture stretched to fill its box, decoded and scaled on another core before its
// window first opens, or as it is first shown, ready by its first paint.
#pragma once

#include "resources/picture_table.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace emk {

class PictureBox : public QWidget {
    Q_OBJECT

public:
    PictureBox(pictures::Id picture, const QRect& box, QWidget* parent);
    ~PictureBox() override;

    // Starts decoding and scaling at the pixel ratio the box has now, as its first show would;
    // nothing if that has started already.
    void startLoading();
    // Whether the picture is decoded and scaled, ready to paint without waiting.
    bool loaded() const;
    // Turns the decoded picture into the one it paints, waiting for it if it is not ready yet.
    void takeLoaded();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Takes its scaled copy from the one of that key, letting go of the one it had.
    void shareScaled(const QString& key);

    pictures::Id m_picture;
    QString m_path;      // the file being decoded
    qreal m_scale = 1;   // the device pixel ratio it is decoded for
    QString m_scaledKey; // the scaled copy it shares with every box of its file, size and ratio
    QPixmap m_pixmap;
    bool m_loadStarted = false;
    bool m_taken = false;
};

} // namespace emk
