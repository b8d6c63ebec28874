// Long plays of the puzzle windows against the design's rules: every step cell, bar, pour
// button and the message after every click and key, and a plan that meets the goal in the
// table's last column copied out whole.
#include "play_search.h"
#include "puzzle_rows.h"
#include "widget_fixture.h"

#include <QClipboard>
#include <QLabel>
#include <QMimeData>

#include <random>

namespace {

// The texts the pupil reads before the first press, as designed.
QString textsDiffer(const QWidget* window, const design::Puzzle& puzzle)
{
    if (window->windowTitle() != puzzle.caption)
        return QStringLiteral("caption \"%1\"").arg(window->windowTitle());
    for (int n = 1; n <= design::kPourButtons; ++n)
        if (ui::pourButton(window, n)->text() != puzzle.pourCaptions[n - 1])
            return QStringLiteral("Button%1 says \"%2\"")
                .arg(n)
                .arg(ui::pourButton(window, n)->text());
    if (ui::pourButton(window, 7)->text() != design::kRestartCaption)
        return QStringLiteral("Button7 says \"%1\"").arg(ui::pourButton(window, 7)->text());
    const QTableView* table = ui::stepTable(window);
    for (int row = 1; row <= int(puzzle.vessels.size()); ++row)
        if (ui::cellText(table, 0, row) != puzzle.vessels[row - 1].rowHeader)
            return QStringLiteral("row %1 is headed \"%2\"")
                .arg(row)
                .arg(ui::cellText(table, 0, row));
    return {};
}

// Where the window shows other than the design's rules expect: a step cell, a bar's height or
// bottom line, a pour button's lock, the message.
QString stateDiffers(const QWidget* window, const design::RulesOracle& expected)
{
    const design::Puzzle& puzzle = expected.puzzle();
    const QTableView* table = ui::stepTable(window);
    for (int column = 1; column <= design::kStepColumns; ++column)
        for (int row = 1; row <= expected.vessels(); ++row)
            if (ui::cellText(table, column, row) != expected.cell(column, row))
                return QStringLiteral("cell (%1, %2) is \"%3\", expected \"%4\"")
                    .arg(column)
                    .arg(row)
                    .arg(ui::cellText(table, column, row), expected.cell(column, row));
    for (int vessel = 0; vessel < expected.vessels(); ++vessel) {
        const QRect bar = ui::levelBar(window, vessel);
        const int litres = expected.litres(vessel);
        if (bar.height() != litres * puzzle.pixelsPerLitre)
            return QStringLiteral("Shape%1 is %2 px high for %3 L")
                .arg(vessel + 1)
                .arg(bar.height())
                .arg(litres);
        if (litres > 0 && bar.bottom() + 1 != design::bottomLine(puzzle, vessel))
            return QStringLiteral("Shape%1 ends above row %2, not %3")
                .arg(vessel + 1)
                .arg(bar.bottom() + 1)
                .arg(design::bottomLine(puzzle, vessel));
    }
    for (int n = 1; n <= design::kPourButtons; ++n)
        if (ui::pourButton(window, n)->isEnabled() == expected.solved())
            return QStringLiteral("Button%1 is %2")
                .arg(n)
                .arg(expected.solved() ? "unlocked" : "locked");
    const QString message = ui::child<QLabel>(window, QStringLiteral("Label3"))->text();
    if (message != (expected.solved() ? design::kCompletionMessage : QString()))
        return QStringLiteral("the message says \"%1\"").arg(message);
    return {};
}

} // namespace

class TestLongPlay : public QObject {
    Q_OBJECT

    std::unique_ptr<emk::Program> m_program;

private slots:
    void init() { m_program = ui::startProgram(); }
    void cleanup() { m_program.reset(); }

    // A long seeded play by clicks and the Space key, with restarts: after every action the
    // window agrees with the design's rules played on the design's numbers.
    void longPlayAgreesWithTheDesign_data() { design::addPuzzleColumn(); }
    void longPlayAgreesWithTheDesign()
    {
        QFETCH(int, index);
        design::RulesOracle expected = design::oracleOf(index);
        QWidget* w = ui::openPuzzle(index);
        QVERIFY(w);
        const QString texts = textsDiffer(w, expected.puzzle());
        QVERIFY2(texts.isEmpty(), qPrintable(texts));
        std::mt19937 random(4242u + unsigned(index));
        QList<int> actions;
        auto restart = [&] {
            actions << 0;
            QTest::mouseClick(ui::pourButton(w, 7), Qt::LeftButton);
            expected.restart();
        };
        for (int step = 0; step < 600; ++step) {
            const unsigned roll = random() % 100;
            if (roll < 3) {
                restart();
            } else {
                const int n = int(random() % design::kPourButtons) + 1;
                QPushButton* pour = ui::pourButton(w, n);
                if (roll < 60) {
                    actions << n;
                    QTest::mouseClick(pour, Qt::LeftButton);
                } else {
                    actions << -n;
                    pour->setFocus();
                    QTest::keyClick(pour, Qt::Key_Space);
                }
                expected.press(n); // refused, like the locked button, once solved
            }
            const QString differs = stateDiffers(w, expected);
            QVERIFY2(differs.isEmpty(), qPrintable(differs + QStringLiteral(" after ") +
                                                   design::describePlay(actions)));
            if (expected.solved() && random() % 2 == 0)
                restart();
        }
    }

    // A plan that meets the goal just in column 24 keeps every column on screen, and Ctrl+C
    // with nothing selected copies all 24 with their headers.
    void goalInTheLastColumnIsCopiedWhole_data() { design::addPuzzleColumn(); }
    void goalInTheLastColumnIsCopiedWhole()
    {
        QFETCH(int, index);
        const std::optional<QList<int>> plan =
            design::playSolvedInColumn(index, design::kStepColumns);
        QVERIFY(plan.has_value());
        design::RulesOracle expected = design::oracleOf(index);
        QWidget* w = ui::openPuzzle(index);
        QVERIFY(w);
        for (int n : *plan) {
            expected.press(n);
            QTest::mouseClick(ui::pourButton(w, n), Qt::LeftButton);
        }
        QVERIFY(expected.solved());
        QCOMPARE(expected.writtenColumns(), design::kStepColumns);
        const QString differs = stateDiffers(w, expected);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));

        QTableView* table = ui::stepTable(w);
        table->setFocus();
        table->clearSelection();
        QApplication::clipboard()->clear();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        QList<QStringList> whole = {{QString()}};
        for (int column = 1; column <= design::kStepColumns; ++column)
            whole.first() << QString::number(column);
        for (int row = 1; row <= expected.vessels(); ++row) {
            whole << QStringList{expected.puzzle().vessels[row - 1].rowHeader};
            for (int column = 1; column <= design::kStepColumns; ++column)
                whole.last() << expected.cell(column, row);
        }
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied);
        QCOMPARE(ui::plainTableRows(copied->text()), whole);
        QCOMPARE(ui::htmlTableRows(copied->html()), whole);
    }
};

QTEST_MAIN(TestLongPlay)
#include "test_long_play.moc"
