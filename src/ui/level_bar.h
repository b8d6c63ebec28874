// A vessel's level bar: a sandy rectangle with a 1-px black outline, placed by the engine.
#pragma once

#include <QWidget>

namespace emk {

class LevelBarWidget : public QWidget {
    Q_OBJECT

public:
    LevelBarWidget(int left, int width, QWidget* parent);

    // Client pixels of the window; a bar of height 0 shows nothing.
    void place(int top, int height);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_left;
    int m_width;
};

} // namespace emk
