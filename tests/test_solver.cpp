// Every puzzle can be solved within one step table, and no faster than the design says; the
// program's solver agrees with the design's rules.
#include "engine/solver.h"
#include "game_fixture.h"

#include <QTest>

using namespace emk;
using namespace fixture;

class TestSolver : public QObject {
    Q_OBJECT

private slots:
    void puzzles_data() { design::addPuzzleColumn(); }
    void puzzles()
    {
        QFETCH(int, index);
        const int fewest = design::puzzle(index).fewestPresses;
        // The design's rules need exactly that many presses, which fit in one table.
        QCOMPARE(int(design::solution(index).size()), fewest);
        design::RulesOracle expected = design::oracleOf(index);
        QVERIFY(expected.writtenColumns() + fewest <= kStepColumns);

        // The program's solver finds as short a solution, and its presses solve the puzzle by
        // the program's rules and by the design's, both only at the end, in the same column.
        const std::optional<std::vector<int>> found = shortestSolution(puzzle(index));
        QVERIFY(found.has_value());
        QCOMPARE(int(found->size()), fewest);
        Game game = restarted(index);
        for (int button : *found) {
            QVERIFY(!game.solved() && !expected.solved());
            QVERIFY(game.press(button) != PressResult::Refused);
            QVERIFY(expected.press(button) != design::Press::Refused);
        }
        QVERIFY(game.solved() && expected.solved());
        QCOMPARE(lastColumn(game), expected.column(expected.writtenColumns()));
    }
};

QTEST_APPLESS_MAIN(TestSolver)
#include "test_solver.moc"
