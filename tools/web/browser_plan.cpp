// Writes, as JSON, what the browser test does and expects: where each window and control stands
// by the design, each puzzle's shortest solution and the litres the design's rules give after
// every press of it.
//
// The coordinates and litres come from the tests' own transcription of the design, never from
// the program's tables; only the order of the presses comes from the program's solver, and the
// design's rules then say what each press must show.
#include "design_layout.h"
#include "rules_oracle.h"

#include "content/catalogue.h"
#include "engine/solver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

QJsonArray rect(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

QJsonArray point(const QPoint& p)
{
    return {p.x(), p.y()};
}

QJsonArray rgb(const QColor& c)
{
    return {c.red(), c.green(), c.blue()};
}

QJsonArray litresOf(const design::RulesOracle& oracle)
{
    QJsonArray litres;
    for (int vessel = 0; vessel < oracle.vessels(); ++vessel)
        litres.append(oracle.litres(vessel));
    return litres;
}

QJsonObject puzzlePlan(int index)
{
    const design::Puzzle& puzzle = design::puzzle(index);
    const design::PuzzleWindow& window = design::puzzleWindow(index);
    const design::Family& family = design::familyOf(index);
    QJsonObject plan;
    plan["form"] = puzzle.form;
    plan["caption"] = puzzle.caption;
    plan["menuButton"] = puzzle.menuButton;
    plan["markLabel"] = puzzle.markLabel;
    plan["frame"] = point(window.screenPosition);
    plan["clientSize"] = QJsonArray{window.clientSize.width(), window.clientSize.height()};
    QJsonArray buttons;
    for (int button = 0; button < design::kPourButtons; ++button) {
        const design::Span span = (*window.pourButtons)[button];
        // Button1, 3 and 5 in the top row.
        const int top = button % 2 == 0 ? design::kPourTopRow : design::kPourBottomRow;
        buttons.append(rect({span.left, top, span.width, design::kPourHeight}));
    }
    plan["pourButtons"] = buttons;
    plan["restart"] = rect(design::kRestartButton);
    plan["message"] = rect(design::kMessageLine);
    plan["memo"] = rect({design::kMemoAt, window.memoSize});
    plan["grid"] = rect({design::kGridLeft, window.gridTop, design::kGridWidth, family.gridHeight});
    QJsonArray bars;
    for (int vessel = 0; vessel < int(puzzle.vessels.size()); ++vessel) {
        const design::Vessel& v = puzzle.vessels[vessel];
        bars.append(QJsonObject{
            {"left", family.barLefts[vessel]},
            {"width", design::kBarWidth},
            {"bottom", v.topWhenFull + v.capacity * puzzle.pixelsPerLitre},
            {"pixelsPerLitre", puzzle.pixelsPerLitre},
            {"topWhenFull", v.topWhenFull},
        });
    }
    plan["bars"] = bars;

    design::RulesOracle oracle(puzzle);
    plan["litresAfterRestart"] = litresOf(oracle);
    const auto solution = emk::shortestSolution(emk::catalogue()[std::size_t(index)]);
    QJsonArray presses;
    for (const int button : solution.value_or(std::vector<int>{})) {
        const design::Press result = oracle.press(button);
        presses.append(QJsonObject{{"button", button},
                                   {"litres", litresOf(oracle)},
                                   {"moved", result != design::Press::Refused},
                                   {"solved", result == design::Press::Solved},
                                   {"column", oracle.column(oracle.writtenColumns()).join('\t')}});
    }
    plan["presses"] = presses;
    QJsonArray rowHeaders;
    for (const design::Vessel& vessel : puzzle.vessels)
        rowHeaders.append(vessel.rowHeader);
    plan["rowHeaders"] = rowHeaders;
    // A three-vessel table starts with the contents after a restart in its first column.
    if (puzzle.vessels.size() == 3)
        plan["firstColumn"] = design::RulesOracle(puzzle).column(1).join('\t');
    plan["fewestPresses"] = puzzle.fewestPresses;
    return plan;
}

} // namespace

int main()
{
    QJsonObject plan;
    plan["background"] = rgb(design::kBackground);
    plan["barFill"] = rgb(design::kBarFill);
    plan["completionMessage"] = design::kCompletionMessage;
    QJsonArray rows;
    for (const design::main_menu::Row& row : design::main_menu::kRows)
        rows.append(QJsonObject{{"button", row.button},
                                {"rect", rect(row.geometry)},
                                {"markLabel", row.mark},
                                {"markTop", row.markTop}});
    plan["menu"] = QJsonObject{
        {"caption", design::main_menu::kCaption},
        {"frame", point(design::main_menu::kScreenPosition)},
        {"clientSize", QJsonArray{design::main_menu::kClientSize.width(),
                                  design::main_menu::kClientSize.height()}},
        {"designedHeight", design::main_menu::kDesignedHeight},
        {"menuBarHeight",
         design::main_menu::kDesignedHeight - design::main_menu::kClientSize.height()},
        {"menuItem", design::main_menu::kMenuItem},
        {"rows", rows},
        {"markLeft", design::main_menu::kMarkLeft},
        {"markPixels", design::main_menu::kMarkPixels},
    };
    plan["about"] = QJsonObject{
        {"caption", design::about::kCaption},
        {"frame", point(design::about::kScreenPosition)},
        {"clientSize",
         QJsonArray{design::about::kClientSize.width(), design::about::kClientSize.height()}},
    };
    // Every puzzle window's focus chain, from the story box round to it again.
    plan["tabOrder"] = QJsonArray{"Memo1",   "Button1", "Button2",     "Button3", "Button4",
                                  "Button5", "Button6", "StringGrid1", "Button7", "Memo1"};
    QJsonArray puzzles;
    for (int index = 0; index < int(design::puzzles().size()); ++index)
        puzzles.append(puzzlePlan(index));
    plan["puzzles"] = puzzles;
    const QByteArray json = QJsonDocument(plan).toJson();
    return std::fwrite(json.constData(), 1, size_t(json.size()), stdout) == size_t(json.size()) &&
                   std::fflush(stdout) == 0
               ? 0
               : 1;
}
