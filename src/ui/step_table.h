// The step table StringGrid1: a view of a Game's written columns, through which the window
// presses and restarts the game so that the view hears of each change.
#pragma once

#include "engine/game.h"
#include "ui/plan_copy.h"

#include <QTableView>

#include <span>

namespace emk {

class SpokenAnnouncement;
class StepModel;

class StepTable : public QTableView {
    Q_OBJECT

public:
    // The row headers are the game's vessels; the game stays the window's.
    StepTable(Game& game, std::span<const int> stepColumnWidths, int rowHeaderWidth,
              const QRect& box, QWidget* parent);

    // Where the current cell is said with its headers as the table is entered and as the
    // current cell moves to another row.
    void announceCellsThrough(SpokenAnnouncement* announcement);

    // The game's pour button 1 … 6 and its restart.
    PressResult press(int button);
    void restart();

    // A point on the table's frame, its headers or its scroll bar, outside the cells, as a
    // screen reader asks for the cell at a corner of the table to learn which cells are in
    // view (Orca 48's flat review does, and finds none at the header's corner or the frame):
    // the cell nearest to it. While the view itself follows a drag, such a point stays off
    // the cells.
    QModelIndex indexAt(const QPoint& point) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Typing in the table neither edits nor jumps to a matching cell.
    void keyboardSearch(const QString&) override {}
    // Hidden, the headers are not laid out: each change of the set-up would measure the text
    // of every section again. The first show lays them out once.
    void updateGeometries() override;
    void showEvent(QShowEvent* event) override;
    // Entering the table lands on a cell, which a screen reader then hears with its headers.
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    // What Ctrl+C and "Копировать" put on the clipboard: a selection of two or more cells with
    // their headers, otherwise every written column.
    PlanExtract planToCopy() const;
    // The model's columns and rows, each with its header.
    PlanExtract extract(const QList<int>& columns, const QList<int>& rows) const;
    void copyPlan() const;
    // Ctrl+A: the written columns.
    void selectWrittenPart();
    // Says the current cell with its vessel's row header and its step: a screen reader reads
    // a whole row without its header as the current cell moves to it.
    void sayCurrentCell();

    StepModel* m_model;
    SpokenAnnouncement* m_announcement = nullptr;
    bool m_geometriesPending = false;
};

} // namespace emk
