// Writes a step-table extract in the two forms word processors and spreadsheets paste.
#include "ui/plan_copy.h"

#include <QMimeData>

namespace emk {

// Builds the header line from an empty corner cell and the step headers, then one line per row
// header followed by that row's cells, all tab-separated; cells needs a list for each row header.
// For example, steps "1" and "2" with row "A" holding "5" and "0" give "\t1\t2" then "A\t5\t0".
QString planAsText(const PlanExtract& plan)
{
    // The corner cell is empty, as in the table.
    QStringList lines{(QStringList{QString()} + plan.stepHeaders).join(QLatin1Char('\t'))};
    for (qsizetype row = 0; row < plan.rowHeaders.size(); ++row)
        lines << (QStringList{plan.rowHeaders[row]} + plan.cells[row]).join(QLatin1Char('\t'));
    // The trailing newline ends the last row as well, so every row, the final one included, is
    // newline-terminated.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString planAsHtml(const PlanExtract& plan)
{
    auto cell = [](const char* tag, const QString& text) {
        // The tag name fills both %1 places, opening and closing; the text is HTML-escaped so a
        // '<' or '&' in a cell stays text.
        return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), text.toHtmlEscaped());
    };
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>"
                                  "<table border=\"1\" cellspacing=\"0\"><tr>") +
                   cell("th", QString());
    for (const QString& step : plan.stepHeaders)
        html += cell("th", step);
    html += QStringLiteral("</tr>");
    for (qsizetype row = 0; row < plan.rowHeaders.size(); ++row) {
        // Row headers are th cells like the step headers, so the pasted table keeps its headers
        // apart from the data cells.
        html += QStringLiteral("<tr>") + cell("th", plan.rowHeaders[row]);
        for (const QString& text : plan.cells[row])
            html += cell("td", text);
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table></body></html>");
}

QMimeData* planMimeData(const PlanExtract& plan)
{
    // Returned without an owner: the caller must hand it to something that takes it, as
    // QClipboard::setMimeData does, or delete it.
    auto* data = new QMimeData;
    data->setText(planAsText(plan));
    data->setHtml(planAsHtml(plan));
    return data;
}

} // namespace emk
