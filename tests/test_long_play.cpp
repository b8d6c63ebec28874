// Long plays of the puzzle windows against the design's rules: every step cell, bar, pour
// button and the message after every click and key, and a plan that meets the goal in the
// table's last column copied out whole.
#include "play_search.h"
#include "puzzle_rows.h"
#include "widget_fixture.h"
#include "window_check.h"

#include <QClipboard>
#include <QMimeData>

#include <random>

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
        const QString texts = ui::textsDiffer(w, expected.puzzle());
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
            const QString differs = ui::stateDiffers(w, expected);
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
        const QString differs = ui::stateDiffers(w, expected);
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
