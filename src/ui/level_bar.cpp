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
    // The outline lies inside the bar, so the bar covers exactly top … top + height − 1. It is
    // filled rather than stroked: at 125 % or 150 % a stroked line can fall between device
    // pixels and vanish, a filled edge always keeps at least one.
    QPainter painter(this);
    painter.fillRect(rect(), QColor(colours::kBarOutline));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), QColor(colours::kBarFill));
}

} // namespace emk
