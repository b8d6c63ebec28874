// The step table as a pupil hands it in: tab-separated text and an HTML table of the same cells.
#pragma once

#include <QList>
#include <QStringList>

class QMimeData;

namespace emk {

// A rectangle of the table with its headers: the step numbers above, the vessels' row headers
// on the left, and the cells between them, one list per vessel.
struct PlanExtract {
    QStringList stepHeaders;
    QStringList rowHeaders;
    QList<QStringList> cells;
};

QString planAsText(const PlanExtract& plan);
QString planAsHtml(const PlanExtract& plan);
// Both forms at once, for the clipboard.
QMimeData* planMimeData(const PlanExtract& plan);

} // namespace emk
