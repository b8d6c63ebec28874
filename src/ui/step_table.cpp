// The step table on top of QTableWidget: Qt's two headers are the fixed row and column.
#include "ui/step_table.h"

#include "ui/look.h"

#include <QHeaderView>
#include <QScrollBar>

namespace emk {
namespace {

void fixHeader(QHeaderView* header)
{
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsMovable(false);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setTextElideMode(Qt::ElideNone);
    header->setFont(look::arial(look::kWindowFontPixels));
}

} // namespace

StepTable::StepTable(const QStringList& rowHeaders, std::span<const int> stepColumnWidths,
                     int rowHeaderWidth, const QRect& box, QWidget* parent)
    : QTableWidget(static_cast<int>(rowHeaders.size()), static_cast<int>(stepColumnWidths.size()),
                   parent)
{
    setGeometry(box);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);

    QHeaderView* steps = horizontalHeader();
    QHeaderView* vessels = verticalHeader();
    fixHeader(steps);
    fixHeader(vessels);
    vessels->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    vessels->setFixedWidth(rowHeaderWidth);

    QStringList stepNumbers;
    for (int column = 0; column < columnCount(); ++column) {
        stepNumbers << QString::number(column + 1);
        steps->resizeSection(column, stepColumnWidths[static_cast<std::size_t>(column)]);
    }
    setHorizontalHeaderLabels(stepNumbers);
    setVerticalHeaderLabels(rowHeaders);

    // The header row, every vessel row and the horizontal scroll bar share the designed
    // height, so no vertical scroll bar is ever needed.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int rows = rowCount() + 1;
    const int rowHeight = (box.height() - 2 * frameWidth() - scrollBar) / rows;
    steps->setFixedHeight(rowHeight);
    vessels->setMinimumSectionSize(1);
    vessels->setDefaultSectionSize(rowHeight);
    for (int row = 0; row < rowCount(); ++row) {
        vessels->resizeSection(row, rowHeight);
        for (int column = 0; column < columnCount(); ++column) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            setItem(row, column, item);
        }
    }
}

void StepTable::setStepText(int column, int row, const QString& text)
{
    item(row - 1, column - 1)->setText(text);
}

} // namespace emk
