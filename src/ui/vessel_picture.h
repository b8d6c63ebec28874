// A vessel's drawing, which speaks for the vessel to a screen reader: its letter and litres.
#pragma once

#include "ui/picture_box.h"

namespace emk {

class VesselPicture : public PictureBox {
    Q_OBJECT

public:
    VesselPicture(pictures::Id picture, const QRect& box, const QString& letter, int capacity,
                  QWidget* parent);

    int litres() const { return m_litres; }
    int capacity() const { return m_capacity; }
    // Tells a screen reader when the contents change.
    void showLitres(int litres);

private:
    QString m_letter;
    int m_capacity;
    int m_litres = -1;
};

// Lets screen readers read a vessel as a picture named by its litres, with a value from 0 to
// its capacity.
void installVesselAccessibility();

} // namespace emk
