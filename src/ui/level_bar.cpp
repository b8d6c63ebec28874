// Paints a level bar; its left and width never change, only its top and height.
#include "ui/level_bar.h"

#include "ui/look.h"

#include <QPainter>

namespace emk {

LevelBarWidget::LevelBarWidget(int left, int width, QWidget* parent)
    : QWidget(parent)
    , m_left(left)
    , m_width(width)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LevelBarWidget::place(int top, int height)
{
    setGeometry(m_left, top, m_width, height);
    setVisible(height > 0);
}

void LevelBarWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(look::kBarFill));
    // The outline lies inside the bar, so the bar covers exactly top … top + height − 1.
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace emk
