// Every puzzle can be solved within one step table, and no faster than the catalogue says.
#include "engine/solver.h"
#include "game_fixture.h"

#include <QTest>

using namespace emk;
using namespace fixture;

class TestSolver : public QObject {
    Q_OBJECT

private slots:
    void puzzles_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("moves");
        QTest::addColumn<QStringList>("finalColumn");
        QTest::newRow("honey") << int(Honey) << 6 << QStringList{"3", "4"};
        QTest::newRow("heroes") << int(Heroes) << 8 << QStringList{"0", "7"};
        QTest::newRow("milk") << int(Milk) << 6 << QStringList{"3", "4", "1"};
        QTest::newRow("fence") << int(Fence) << 6 << QStringList{"5", "6", "1"};
        QTest::newRow("jam") << int(Jam) << 4 << QStringList{"1", "0", "6"};
        QTest::newRow("potion") << int(Potion) << 5 << QStringList{"0", "3", "3"};
        QTest::newRow("soup") << int(Soup) << 8 << QStringList{"3", "5"};
        QTest::newRow("sponge") << int(Sponge) << 10 << QStringList{"5", "6"};
    }

    void puzzles()
    {
        QFETCH(int, index);
        QFETCH(int, moves);
        QFETCH(QStringList, finalColumn);
        const emk::Puzzle& p = puzzle(index);

        const std::optional<std::vector<int>> found = shortestSolution(p);
        QVERIFY(found.has_value());
        QCOMPARE(int(found->size()), moves);

        // The solution found reaches the goal only at its end.
        Game game = restarted(index);
        for (int button : *found) {
            QVERIFY(!game.solved());
            QVERIFY(game.press(button) != PressResult::Refused);
        }
        QVERIFY(game.solved());
        QCOMPARE(lastColumn(game), finalColumn);
    }
};

QTEST_APPLESS_MAIN(TestSolver)
#include "test_solver.moc"
