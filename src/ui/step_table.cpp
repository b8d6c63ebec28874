// The step table as a QTableView of its model: Qt's two headers are the fixed row and column,
// and every text it shows or copies is the model's, made from the Game.
#include "ui/step_table.h"

#include "ui/look.h"
#include "ui/spoken_announcement.h"
#include "ui/spoken_texts.h"
#include "ui/step_model.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

namespace emk {
namespace {

// Both headers are fixed labels: they cannot be resized, dragged or clicked, never light up with
// the selection, and always show their whole text in the window's font.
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

StepTable::StepTable(Game& game, std::span<const int> stepColumnWidths, int rowHeaderWidth,
                     const QRect& box, QWidget* parent)
    : QTableView(parent)
    , m_model(new StepModel(game, this))
{
    setModel(m_model);
    setGeometry(box);
    // The cells are never edited. Tab leaves the table instead of walking its cells. A selection
    // is one rectangle, and the view scrolls by whole columns so that a column's left edge stays
    // on the viewport's edge.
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

    // ActionsContextMenu makes the right-click menu out of the widget's actions, so this one
    // action is the whole menu.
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

    // stepColumnWidths must hold at least one width per model column, because it is indexed up to
    // the last one.
    for (int column = 0; column < m_model->columnCount(); ++column)
        steps->resizeSection(column, stepColumnWidths[static_cast<std::size_t>(column)]);

    // The header row, every vessel row and the horizontal scroll bar share the designed
    // height, so no vertical scroll bar is ever needed.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int rows = m_model->rowCount() + 1;
    // The frame and the scroll bar are taken off before the rest is shared out. With a box 200
    // high, a frame of 1, a scroll bar of 16 and 3 vessels, this gives (200 - 2 - 16) / 4 = 45.
    // The remainder of the division is left unused.
    const int rowHeight = (box.height() - 2 * frameWidth() - scrollBar) / rows;
    steps->setFixedHeight(rowHeight);
    // This lets a small computed height stand, instead of being raised to the header's default
    // minimum.
    vessels->setMinimumSectionSize(1);
    vessels->setDefaultSectionSize(rowHeight);
    for (int row = 0; row < m_model->rowCount(); ++row)
        vessels->resizeSection(row, rowHeight);
}

PressResult StepTable::press(int button)
{
    // Presses go through the model so that the view hears of the written column or of the reset.
    return m_model->press(button);
}

void StepTable::restart()
{
    m_model->restart();
}

PlanExtract StepTable::extract(const QList<int>& columns, const QList<int>& rows) const
{
    PlanExtract plan;
    for (int column : columns)
        plan.stepHeaders << m_model->headerData(column, Qt::Horizontal).toString();
    for (int row : rows) {
        plan.rowHeaders << m_model->headerData(row, Qt::Vertical).toString();
        QStringList cells;
        for (int column : columns)
            cells << m_model->index(row, column).data().toString();
        plan.cells << cells;
    }
    return plan;
}

PlanExtract StepTable::planToCopy() const
{
    QList<int> columns, rows;
    const QModelIndexList selected = selectedIndexes();
    // From two or more selected cells, the distinct columns and rows are collected and sorted. For
    // example, cells (0,2), (1,2), (0,3) and (1,3) give columns 2 and 3 and rows 0 and 1. With one
    // cell or none selected, every written column of every row is copied; if nothing is written
    // yet, the columns are empty.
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
        for (int column = 0; column < m_model->game().writtenColumns(); ++column)
            columns << column;
        for (int row = 0; row < m_model->rowCount(); ++row)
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
    const int written = m_model->game().writtenColumns();
    // With no written column there is nothing to select, and the selection stays cleared.
    if (written > 0)
        selectionModel()->select(
            QItemSelection(m_model->index(0, 0),
                           m_model->index(m_model->rowCount() - 1, written - 1)),
            QItemSelectionModel::Select);
}

QModelIndex StepTable::indexAt(const QPoint& point) const
{
    const QModelIndex index = QTableView::indexAt(point);
    // The nearest cell is searched for only when no cell was hit, the view is idle (not following
    // a drag) and the point lies outside the viewport.
    if (index.isValid() || state() != NoState || viewport()->rect().contains(point))
        return index;
    // This is the last pixel of the cells in view. For example, with a viewport 300 wide, columns
    // 500 long in all and an offset of 250, it is min(300, 250) - 1 = 249. A point at x = -5 is
    // then clamped to 0.
    const int right =
        std::min(viewport()->width(), horizontalHeader()->length() - horizontalOffset()) - 1;
    const int bottom =
        std::min(viewport()->height(), verticalHeader()->length() - verticalOffset()) - 1;
    // A table with no rows or columns in view has no nearest cell, so the invalid index is
    // returned.
    if (right < 0 || bottom < 0)
        return index;
    return QTableView::indexAt(
        QPoint(std::clamp(point.x(), 0, right), std::clamp(point.y(), 0, bottom)));
}

void StepTable::updateGeometries()
{
    if (!isVisible()) {
        m_geometriesPending = true;
        return;
    }
    m_geometriesPending = false;
    QTableView::updateGeometries();
}

void StepTable::showEvent(QShowEvent* event)
{
    // This runs the deferred layout just once, before the first paint.
    if (m_geometriesPending)
        updateGeometries();
    QTableView::showEvent(event);
}

void StepTable::focusInEvent(QFocusEvent* event)
{
    // Qt makes the first cell current at the table's first focus only; after a restart has
    // emptied the table it would have none, and the keys would start from nowhere. Making it
    // current scrolls nothing.
    if (!currentIndex().isValid() && event->reason() != Qt::MouseFocusReason) {
        // Turning autoscroll off keeps the new current cell from scrolling the view, and NoUpdate
        // leaves the selection as it was. A mouse click is left out because it sets its own
        // current cell.
        const bool autoScrolls = hasAutoScroll();
        setAutoScroll(false);
        selectionModel()->setCurrentIndex(m_model->index(0, 0), QItemSelectionModel::NoUpdate);
        setAutoScroll(autoScrolls);
    }
    QTableView::focusInEvent(event);
    // Qt tells of the table's focus after this handler; the cell must be heard after that.
    QMetaObject::invokeMethod(this, &StepTable::sayCurrentCell, Qt::QueuedConnection);
}

void StepTable::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Only a move to another row is said. The first current cell, whose previous index is invalid,
    // is said by the queued call from focusInEvent.
    if (hasFocus() && current.isValid() && previous.isValid() && current.row() != previous.row())
        sayCurrentCell();
}

void StepTable::announceCellsThrough(SpokenAnnouncement* announcement)
{
    m_announcement = announcement;
}

void StepTable::sayCurrentCell()
{
    const QModelIndex current = currentIndex();
    // The table stays silent until an announcement is attached, and also while it lacks focus or a
    // current cell.
    if (!m_announcement || !hasFocus() || !current.isValid())
        return;
    // An unwritten cell's empty text becomes "пусто" in spoken::cell. For example, row 1, column 1
    // is heard as step 2 with that vessel's header.
    m_announcement->say(spoken::cell(m_model->headerData(current.row(), Qt::Vertical).toString(),
                                     current.column() + 1, m_model->data(current).toString()));
}

void StepTable::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+C copies the plan with its headers instead of the view's own copy. Ctrl+A selects only
    // the written columns, not every column.
    if (event == QKeySequence::Copy) {
        copyPlan();
        event->accept();
    } else if (event == QKeySequence::SelectAll) {
        selectWrittenPart();
        event->accept();
    } else {
        QTableView::keyPressEvent(event);
    }
}

} // namespace emk
