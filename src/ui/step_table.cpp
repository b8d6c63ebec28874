// The step table on top of QTableWidget: Qt's two headers are the fixed row and column, and
// every text it shows or copies is made from the Game.
#include "ui/step_table.h"

#include "content/moves.h"
#include "engine/game.h"
#include "ui/look.h"
#include "ui/text.h"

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

StepTable::StepTable(const Game& game, std::span<const int> stepColumnWidths, int rowHeaderWidth,
                     const QRect& box, QWidget* parent)
    : QTableWidget(game.vesselCount(), static_cast<int>(stepColumnWidths.size()), parent)
    , m_game(game)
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

    QStringList stepNumbers, rowHeaders;
    for (int column = 0; column < columnCount(); ++column) {
        stepNumbers << QString::number(column + 1);
        steps->resizeSection(column, stepColumnWidths[static_cast<std::size_t>(column)]);
    }
    for (int row = 1; row <= rowCount(); ++row)
        rowHeaders << rowHeaderText(row);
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

void StepTable::redraw()
{
    for (int column = 1; column <= columnCount(); ++column)
        for (int row = 1; row <= rowCount(); ++row)
            item(row - 1, column - 1)->setText(stepText(column, row));
}

QString StepTable::stepText(int column, int row) const
{
    if (column > m_game.writtenColumns())
        return {};
    return QString::number(m_game.stepColumn(column)[static_cast<std::size_t>(row - 1)]);
}

QString StepTable::rowHeaderText(int row) const
{
    return qText(rowHeader(m_game.puzzle(), row - 1));
}

PlanExtract StepTable::extract(const QList<int>& columns, const QList<int>& rows) const
{
    PlanExtract plan;
    for (int column : columns)
        plan.stepHeaders << QString::number(column);
    for (int row : rows) {
        plan.rowHeaders << rowHeaderText(row);
        QStringList cells;
        for (int column : columns)
            cells << stepText(column, row);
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
            if (!columns.contains(index.column() + 1))
                columns << index.column() + 1;
            if (!rows.contains(index.row() + 1))
                rows << index.row() + 1;
        }
        std::sort(columns.begin(), columns.end());
        std::sort(rows.begin(), rows.end());
    } else {
        for (int column = 1; column <= m_game.writtenColumns(); ++column)
            columns << column;
        for (int row = 1; row <= rowCount(); ++row)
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
    const int written = m_game.writtenColumns();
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
