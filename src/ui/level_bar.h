// A vessel's level bar: a sandy rectangle with a 1-px black outline.
#pragma once

#include <QWidget>

namespace emk {

class LevelBarWidget : public QWidget {
    Q_OBJECT

public:
    explicit LevelBarWidget(QWidget* parent);

    // In the window's client pixels; an empty rectangle shows nothing.
    void place(const QRect& bar);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace emk
