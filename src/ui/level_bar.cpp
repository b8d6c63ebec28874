// Paints a level bar; the window places it from the litres its vessel holds.
#include "ui/level_bar.h"

#include "ui/look.h"

#include <QPainter>

namespace emk {

LevelBarWidget::LevelBarWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LevelBarWidget::place(const QRect& bar)
{
    setGeometry(bar);
    setVisible(!bar.isEmpty());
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
