// The rules of both puzzle families through Game: restart, moves, refusals, goals, full tables.
#include "game_fixture.h"

#include <QTest>

#include <random>

using namespace emk;
using namespace fixture;
using design::addPuzzleColumn;

class TestGame : public QObject {
    Q_OBJECT

private slots:
    // The data guard themselves with assert(); where asserts were asked for, the build kept them.
    void assertsAreOn()
    {
#ifndef EMK_ASSERTS_REQUESTED
        QSKIP("asserts were not asked for (EMK_ASSERTS): this build type may leave them out");
#elif defined(NDEBUG)
        QFAIL("built with NDEBUG: the program's asserts do not run under test");
#endif
    }

    // A new game is already restarted: there is no state before the first restart.
    void newGameIsRestarted_data()
    {
        addPuzzleColumn();
    }
    void newGameIsRestarted()
    {
        QFETCH(int, index);
        for (int button = 1; button <= kPourButtons; ++button) {
            Game fresh(puzzle(index));
            Game afterRestart = restarted(index);
            QCOMPARE(snapshot(fresh), snapshot(afterRestart));
            QCOMPARE(fresh.press(button), afterRestart.press(button));
            QCOMPARE(snapshot(fresh), snapshot(afterRestart));
        }
    }

    // A two-vessel table starts empty; a three-vessel one with C full in its first column.
    void restart_data()
    {
        addPuzzleColumn();
    }
    void restart()
    {
        QFETCH(int, index);
        const design::Puzzle& designed = design::puzzle(index);
        const bool three = designed.vessels.size() == 3;
        Game game = restarted(index);
        QCOMPARE(game.writtenColumns(), three ? 1 : 0);
        QList<int> expected;
        for (const design::Vessel& vessel : designed.vessels)
            expected << vessel.litresAfterRestart;
        if (three)
            QCOMPARE(column(game, 1), (QStringList{"0", "0", QString::number(expected.last())}));
        QCOMPARE(litres(game), expected);
        QVERIFY(game.pourButtonsEnabled());
        QVERIFY(!game.solved());

        // Restarting a window in its starting state leaves it as it is.
        const QString fresh = snapshot(game);
        game.restart();
        QCOMPARE(snapshot(game), fresh);
    }

    // Each row replays the buttons from a restart and checks the column the last one wrote.
    // The rows of one puzzle are its worked example, column by column.
    void moves_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<bool>("solved");

        // 1 A->B, 2 A->бочка, 3 B->A, 4 B->бочка, 5 бочка->A, 6 бочка->B.
        QTest::newRow("honey: fill B")
            << int(Honey) << QList<int>{6} << QStringList{"0", "5"} << false;
        QTest::newRow("honey: B->A overflows")
            << int(Honey) << QList<int>{6, 3} << QStringList{"3", "2"} << false;
        QTest::newRow("honey: empty A")
            << int(Honey) << QList<int>{6, 3, 2} << QStringList{"0", "2"} << false;
        QTest::newRow("honey: B->A all fits")
            << int(Honey) << QList<int>{6, 3, 2, 3} << QStringList{"2", "0"} << false;
        QTest::newRow("honey: fill B again")
            << int(Honey) << QList<int>{6, 3, 2, 3, 6} << QStringList{"2", "5"} << false;
        QTest::newRow("honey: goal")
            << int(Honey) << QList<int>{6, 3, 2, 3, 6, 3} << QStringList{"3", "4"} << true;
        QTest::newRow("honey: fill A first")
            << int(Honey) << QList<int>{5} << QStringList{"3", "0"} << false;
        QTest::newRow("honey: fill a part-full vessel")
            << int(Honey) << QList<int>{6, 3, 6} << QStringList{"3", "5"} << false;
        QTest::newRow("honey: A->B fills B exactly")
            << int(Honey) << QList<int>{6, 3, 1} << QStringList{"0", "5"} << false;

        // 1 A->B, 2 A->С, 3 B->A, 4 B->С, 5 С->A, 6 С->B.
        QTest::newRow("milk: С->B")
            << int(Milk) << QList<int>{6} << QStringList{"0", "5", "3"} << false;
        QTest::newRow("milk: B->A")
            << int(Milk) << QList<int>{6, 3} << QStringList{"3", "2", "3"} << false;
        QTest::newRow("milk: A->С")
            << int(Milk) << QList<int>{6, 3, 2} << QStringList{"0", "2", "6"} << false;
        QTest::newRow("milk: B->A all fits")
            << int(Milk) << QList<int>{6, 3, 2, 3} << QStringList{"2", "0", "6"} << false;
        QTest::newRow("milk: С->B")
            << int(Milk) << QList<int>{6, 3, 2, 3, 6} << QStringList{"2", "5", "1"} << false;
        QTest::newRow("milk: goal")
            << int(Milk) << QList<int>{6, 3, 2, 3, 6, 3} << QStringList{"3", "4", "1"} << true;
        QTest::newRow("fence: C full again")
            << int(Fence) << QList<int>{5, 2} << QStringList{"0", "0", "12"} << false;
        // The one-litre A overflows from B, then A->B fills B exactly.
        QTest::newRow("potion: B->A overflows")
            << int(Potion) << QList<int>{6, 3} << QStringList{"1", "4", "1"} << false;
        QTest::newRow("potion: A->B fills B exactly")
            << int(Potion) << QList<int>{6, 3, 1} << QStringList{"0", "5", "1"} << false;
    }
    void moves()
    {
        QFETCH(int, index);
        QFETCH(QList<int>, buttons);
        QFETCH(QStringList, cells);
        QFETCH(bool, solved);

        Game game = restarted(index);
        const int firstColumn = game.writtenColumns() + 1;
        for (int i = 0; i < buttons.size(); ++i)
            QCOMPARE(game.press(buttons[i]),
                     i + 1 == buttons.size() && solved ? PressResult::Solved : PressResult::Moved);
        const int written = firstColumn + int(buttons.size()) - 1;
        QCOMPARE(game.writtenColumns(), written);
        QCOMPARE(column(game, written), cells);
        QCOMPARE(column(game, written + 1).join(QString()), QString());
        QStringList now;
        for (int v : litres(game))
            now << QString::number(v);
        QCOMPARE(now, cells);
        QCOMPARE(game.solved(), solved);
        QCOMPARE(game.pourButtonsEnabled(), !solved);
    }

    // A refused press changes nothing, not even the step counter, however often it comes.
    void refusals_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("button");

        QTest::newRow("honey fresh, A->B") << int(Honey) << QList<int>{} << 1;
        QTest::newRow("honey fresh, empty A") << int(Honey) << QList<int>{} << 2;
        QTest::newRow("honey fresh, B->A") << int(Honey) << QList<int>{} << 3;
        QTest::newRow("honey fresh, empty B") << int(Honey) << QList<int>{} << 4;
        QTest::newRow("honey fill a full B") << int(Honey) << QList<int>{6} << 6;
        QTest::newRow("honey pour into a full B") << int(Honey) << QList<int>{6, 5} << 1;
        QTest::newRow("honey pour into a full A") << int(Honey) << QList<int>{5, 6} << 3;
        QTest::newRow("soup fill a full A") << int(Soup) << QList<int>{5} << 5;
        QTest::newRow("sponge pour from an empty A") << int(Sponge) << QList<int>{6, 3, 2} << 1;
        QTest::newRow("heroes empty an empty B") << int(Heroes) << QList<int>{5} << 4;
        QTest::newRow("milk fresh, A->B") << int(Milk) << QList<int>{} << 1;
        QTest::newRow("milk fresh, A->С into a full C") << int(Milk) << QList<int>{} << 2;
        QTest::newRow("milk fresh, B->A") << int(Milk) << QList<int>{} << 3;
        QTest::newRow("milk fresh, B->С") << int(Milk) << QList<int>{} << 4;
        QTest::newRow("milk A->B into a full B") << int(Milk) << QList<int>{6} << 1;
        QTest::newRow("milk С->B into a full B") << int(Milk) << QList<int>{6} << 6;
        QTest::newRow("potion С->A into a full A") << int(Potion) << QList<int>{5} << 5;
        QTest::newRow("potion B->A into a full A") << int(Potion) << QList<int>{6, 3} << 3;
        QTest::newRow("jam solved") << int(Jam) << QList<int>{6, 3, 2, 3} << 5;
        QTest::newRow("honey solved") << int(Honey) << QList<int>{6, 3, 2, 3, 6, 3} << 2;
    }
    void refusals()
    {
        QFETCH(int, index);
        QFETCH(QList<int>, before);
        QFETCH(int, button);

        Game game = restarted(index);
        QVERIFY(pressAll(game, before));
        const QString state = snapshot(game);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(game.press(button), PressResult::Refused);
            QCOMPARE(snapshot(game), state);
        }
    }

    // A column with the goal amount in the wrong vessel, or only one of two goal cells right,
    // is no solution; the right column is, whichever way it was reached.
    void goalCells_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("litres");
        QTest::addColumn<bool>("solved");
        QTest::newRow("jam: only A right") << int(Jam) << QStringList{"1", "4", "2"} << false;
        QTest::newRow("jam: both right") << int(Jam) << QStringList{"1", "0", "6"} << true;
        QTest::newRow("potion: only B right") << int(Potion) << QStringList{"1", "3", "2"} << false;
        QTest::newRow("potion: both right") << int(Potion) << QStringList{"0", "3", "3"} << true;
        QTest::newRow("milk: 4 L in C, not B") << int(Milk) << QStringList{"3", "1", "4"} << false;
        QTest::newRow("milk: 4 L in B and C") << int(Milk) << QStringList{"0", "4", "4"} << true;
        QTest::newRow("fence: 6 L in C, not B")
            << int(Fence) << QStringList{"5", "1", "6"} << false;
    }
    void goalCells()
    {
        QFETCH(int, index);
        QFETCH(QStringList, litres);
        QFETCH(bool, solved);

        const std::optional<QList<int>> path = pathTo(index, litres);
        QVERIFY(path.has_value());
        Game game = restarted(index);
        QVERIFY(pressAll(game, path->mid(0, path->size() - 1)));
        QCOMPARE(game.press(path->last()), solved ? PressResult::Solved : PressResult::Moved);
        QCOMPARE(lastColumn(game), litres);
        QCOMPARE(game.solved(), solved);
        QCOMPARE(game.pourButtonsEnabled(), !solved);
    }

    // "Заново" in the solved state unlocks the buttons and clears the table; the puzzle can be
    // solved again.
    void restartAfterSolving()
    {
        Game game = restarted(Jam);
        QVERIFY(pressAll(game, {6, 3, 2, 3}));
        QVERIFY(game.solved());
        game.restart();
        QCOMPARE(snapshot(game), snapshot(restarted(Jam)));
        QVERIFY(pressAll(game, {6, 3, 2, 3}));
        QVERIFY(game.solved());
    }

    // A full table: 24 moves in a two-vessel puzzle, 23 in a three-vessel one. Filler moves
    // that never meet the goal and end where they started, or a play that meets the goal just
    // in the last column.
    void fullTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<bool>("goalInLastColumn");

        QList<int> fillAndEmptyA;
        for (int i = 0; i < 12; ++i)
            fillAndEmptyA << 5 << 2;
        QTest::newRow("honey 24 moves") << int(Honey) << fillAndEmptyA << false;
        QTest::newRow("honey goal in column 24")
            << int(Honey) << design::playSolvedInColumn(Honey, kStepColumns).value_or(QList<int>{})
            << true;

        QList<int> roundTrip; // С->A, A->B, B->С: back to the start, B never above 3
        for (int i = 0; i < 7; ++i)
            roundTrip << 5 << 1 << 4;
        QTest::newRow("milk 23 moves")
            << int(Milk) << roundTrip.mid(0, 21) + QList<int>{5, 2} << false;
        QTest::newRow("milk goal in column 24")
            << int(Milk) << design::playSolvedInColumn(Milk, kStepColumns).value_or(QList<int>{})
            << true;
    }
    void fullTable()
    {
        QFETCH(int, index);
        QFETCH(QList<int>, buttons);
        QFETCH(bool, goalInLastColumn);

        Game game = restarted(index);
        QCOMPARE(game.writtenColumns() + int(buttons.size()), kStepColumns);
        QVERIFY(pressAll(game, buttons.mid(0, buttons.size() - 1)));
        QCOMPARE(game.writtenColumns(), kStepColumns - 1); // the last column is still to come
        QVERIFY(!game.solved());
        const PressResult last = game.press(buttons.last());

        if (goalInLastColumn) {
            // The winning plan and the congratulation stay; nothing more can be poured.
            QCOMPARE(last, PressResult::Solved);
            QCOMPARE(game.writtenColumns(), kStepColumns);
            QVERIFY(!game.pourButtonsEnabled());
            const QString solved = snapshot(game);
            for (int button = 1; button <= kPourButtons; ++button)
                QCOMPARE(game.press(button), PressResult::Refused);
            QCOMPARE(snapshot(game), solved);
            game.restart();
        } else {
            QCOMPARE(last, PressResult::Moved);
        }
        // The table starts afresh.
        QCOMPARE(snapshot(game), snapshot(restarted(index)));
    }

    // Random presses over every puzzle, each game checked after every press against the
    // design's rules played on the design's numbers.
    void randomPlayAgreesWithTheDesign_data()
    {
        addPuzzleColumn();
    }
    void randomPlayAgreesWithTheDesign()
    {
        QFETCH(int, index);
        std::mt19937 random(20261216u + unsigned(index));
        Game game = restarted(index);
        design::RulesOracle expected = design::oracleOf(index);
        QList<int> pressed;
        for (int step = 0; step < 3000; ++step) {
            if (game.solved() || random() % 200 == 0) {
                game.restart();
                expected.restart();
                pressed << 0;
            }
            const int button = int(random() % kPourButtons) + 1;
            pressed << button;
            const bool moved = game.press(button) != PressResult::Refused;
            QCOMPARE(moved, expected.press(button) != design::Press::Refused);
            QCOMPARE(game.solved(), expected.solved());
            for (int c = 1; c <= kStepColumns; ++c)
                if (column(game, c) != expected.column(c))
                    QFAIL(qPrintable(QString("column %1 differs after %2")
                                         .arg(c)
                                         .arg(design::describePlay(pressed))));
        }
    }
};

QTEST_APPLESS_MAIN(TestGame)
#include "test_game.moc"
