// The step table on top of QTableWidget: Qt's two headers are the fixed row and column.
#include "ui/step_table.h"

#include "ui/look.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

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

    auto* copy = new QAction(QStringLiteral("Копировать"), this);
    connect(copy, &QAction::triggered, this, &StepTable::copyPlan);
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);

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

int StepTable::writtenColumns() const
{
    int written = 0;
    while (written < columnCount() && !item(0, written)->text().isEmpty())
        ++written;
    return written;
}

PlanExtract StepTable::extract(const QList<int>& columns, const QList<int>& rows) const
{
    PlanExtract plan;
    for (int column : columns)
        plan.stepHeaders << horizontalHeaderItem(column)->text();
    for (int row : rows) {
        plan.rowHeaders << verticalHeaderItem(row)->text();
        QStringList cells;
        for (int column : columns)
            cells << item(row, column)->text();
        plan.cells << cells;
    }
    return plan;
}

PlanExtract StepTable::planToCopy() const
{
    QList<int> columns, rows;
    const QModelIndexList selected = selectedIndexes();
    if (selected.size() >= 2) {
        for (const QModelIndex& index : selected) {
            if (!columns.contains(index.column()))
                columns << index.column();
            if (!rows.contains(index.row()))
                rows << index.row();
        }
        std::sort(columns.begin(), columns.end());
        std::sort(rows.begin(), rows.end());
    } else {
        for (int column = 0; column < writtenColumns(); ++column)
            columns << column;
        for (int row = 0; row < rowCount(); ++row)
            rows << row;
    }
    return extract(columns, rows);
}

void StepTable::copyPlan() const
{
    QApplication::clipboard()->setMimeData(planMimeData(planToCopy()));
}

void StepTable::selectWrittenPart()
{
    clearSelection();
    const int written = writtenColumns();
    if (written > 0)
        setRangeSelected(QTableWidgetSelectionRange(0, 0, rowCount() - 1, written - 1), true);
}

void StepTable::updateGeometries()
{
    if (!isVisible()) {
        m_geometriesPending = true;
        return;
    }
    m_geometriesPending = false;
    QTableWidget::updateGeometries();
}

void StepTable::showEvent(QShowEvent* event)
{
    if (m_geometriesPending)
        updateGeometries();
    QTableWidget::showEvent(event);
}

void StepTable::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Copy) {
        copyPlan();
        event->accept();
    } else if (event == QKeySequence::SelectAll) {
        selectWrittenPart();
        event->accept();
    } else {
        QTableWidget::keyPressEvent(event);
    }
}

} // namespace emk
