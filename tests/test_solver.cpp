// Every puzzle can be solved within one step table, and no faster than the catalogue says.
#include "engine/solver.h"
#include "game_fixture.h"

#include <QTest>

using namespace emk;

class TestSolver : public QObject {
    Q_OBJECT

private slots:
    void puzzles_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("moves");
        QTest::addColumn<QStringList>("finalColumn");
        QTest::newRow("Form2") << 2 << 6 << QStringList{"3", "4"};
        QTest::newRow("Form3") << 3 << 8 << QStringList{"0", "7"};
        QTest::newRow("Form4") << 4 << 6 << QStringList{"3", "4", "1"};
        QTest::newRow("Form5") << 5 << 6 << QStringList{"5", "6", "1"};
        QTest::newRow("Form6") << 6 << 4 << QStringList{"1", "0", "6"};
        QTest::newRow("Form7") << 7 << 5 << QStringList{"0", "3", "3"};
        QTest::newRow("Form8") << 8 << 8 << QStringList{"3", "5"};
        QTest::newRow("Form9") << 9 << 10 << QStringList{"5", "6"};
    }

    void puzzles()
    {
        QFETCH(int, window);
        QFETCH(int, moves);
        QFETCH(QStringList, finalColumn);
        const Puzzle& p = puzzleForWindow(window);

        const std::optional<std::vector<int>> found = shortestSolution(p);
        QVERIFY(found.has_value());
        QCOMPARE(int(found->size()), moves);

        // The listed solution is a shortest one too, and reaches the goal only at its end.
        QCOMPARE(int(p.shortestSolution.size()), moves);
        Game game = fixture::restarted(window);
        for (std::size_t i = 0; i < p.shortestSolution.size(); ++i) {
            QVERIFY(game.message().empty());
            QVERIFY(game.press(p.shortestSolution[i]));
        }
        QCOMPARE(game.message(), std::string(kCompletionMessage));
        QCOMPARE(fixture::lastColumn(game), finalColumn);
    }
};

QTEST_APPLESS_MAIN(TestSolver)
#include "test_solver.moc"
