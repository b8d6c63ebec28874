// The step table StringGrid1, addressed as (column, row) with row 0 and column 0 the headers.
#pragma once

#include "ui/plan_copy.h"

#include <QStringList>
#include <QTableWidget>

#include <span>

namespace emk {

class StepTable : public QTableWidget {
    Q_OBJECT

public:
    StepTable(const QStringList& rowHeaders, std::span<const int> stepColumnWidths,
              int rowHeaderWidth, const QRect& box, QWidget* parent);

    // A body cell: column 1 … 24, row 1 … vessels.
    void setStepText(int column, int row, const QString& text);

    // What Ctrl+C and "Копировать" put on the clipboard: a selection of two or more cells with
    // their headers, otherwise every written column.
    PlanExtract planToCopy() const;
    void copyPlan() const;
    // Ctrl+A: the written columns.
    void selectWrittenPart();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Typing in the table neither edits nor jumps to a matching cell.
    void keyboardSearch(const QString&) override {}
    // Hidden, the headers are not laid out: each change of the set-up would measure the text
    // of every section again. The first show lays them out once.
    void updateGeometries() override;
    void showEvent(QShowEvent* event) override;

private:
    int writtenColumns() const;
    PlanExtract extract(const QList<int>& columns, const QList<int>& rows) const;

    bool m_geometriesPending = false;
};

} // namespace emk
