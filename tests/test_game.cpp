// The rules of both puzzle families through Game: restart, moves, goal check, bar alignment.
#include "game_fixture.h"

#include <QTest>

#include <random>

using namespace emk;
using namespace fixture;

class TestGame : public QObject {
    Q_OBJECT

private slots:
    // Before its first restart a window holds K = 0 and its designed full bars; nothing can
    // be poured, so no move reads a row header or column −1.
    void pressBeforeFirstRestartIsRefused_data()
    {
        QTest::addColumn<int>("window");
        for (int window = 2; window <= 9; ++window)
            QTest::addRow("Form%d", window) << window;
    }
    void pressBeforeFirstRestartIsRefused()
    {
        QFETCH(int, window);
        const Puzzle& p = puzzleForWindow(window);
        Game game(p);
        QCOMPARE(game.K(), 0);
        for (int v = 0; v < vesselCount(p); ++v)
            QCOMPARE(game.bar(v),
                     (LevelBar{p.vessels[std::size_t(v)].topWhenFull, fullHeight(p, v)}));
        const QString before = snapshot(game);
        for (int button = 1; button <= kPourButtons; ++button) {
            QVERIFY(!game.press(button));
            QCOMPARE(snapshot(game), before);
        }
    }

    void restart_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("K");
        QTest::addColumn<QStringList>("firstColumn");
        QTest::addColumn<QList<int>>("heights");
        QTest::addColumn<QList<int>>("tops"); // A and B keep their designed tops
        QTest::newRow("Form2") << 2 << 1 << QStringList{"", ""} << QList<int>{0, 0}
                               << QList<int>{208, 150};
        QTest::newRow("Form3") << 3 << 1 << QStringList{"", ""} << QList<int>{0, 0}
                               << QList<int>{208, 154};
        QTest::newRow("Form4") << 4 << 2 << QStringList{"0", "0", "8"} << QList<int>{0, 0, 200}
                               << QList<int>{222, 174, 99};
        QTest::newRow("Form5") << 5 << 2 << QStringList{"0", "0", "12"} << QList<int>{0, 0, 216}
                               << QList<int>{208, 154, 84};
        QTest::newRow("Form6") << 6 << 2 << QStringList{"0", "0", "7"} << QList<int>{0, 0, 196}
                               << QList<int>{213, 187, 104};
        QTest::newRow("Form7") << 7 << 2 << QStringList{"0", "0", "6"} << QList<int>{0, 0, 180}
                               << QList<int>{267, 148, 119};
        QTest::newRow("Form8") << 8 << 1 << QStringList{"", ""} << QList<int>{0, 0}
                               << QList<int>{235, 152};
        QTest::newRow("Form9") << 9 << 1 << QStringList{"", ""} << QList<int>{0, 0}
                               << QList<int>{208, 173};
    }
    void restart()
    {
        QFETCH(int, window);
        QFETCH(int, K);
        QFETCH(QStringList, firstColumn);
        QFETCH(QList<int>, heights);
        QFETCH(QList<int>, tops);

        Game game = restarted(window);
        QCOMPARE(game.K(), K);
        QCOMPARE(column(game, 1), firstColumn);
        for (int c = 2; c <= kStepColumns; ++c)
            QCOMPARE(column(game, c).join(""), QString());
        QCOMPARE(fixture::heights(game), heights);
        QCOMPARE(fixture::tops(game), tops);
        QVERIFY(game.pourButtonsEnabled());
        QVERIFY(game.message().empty());

        // Restarting a window in its starting state leaves it as it is.
        const QString fresh = snapshot(game);
        game.restart();
        QCOMPARE(snapshot(game), fresh);
    }

    // Each row replays the buttons from a restart and checks the column the last one wrote,
    // with the bars after alignment. The rows of one window are the worked example, column by
    // column.
    void moves_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QList<int>>("heights");
        QTest::addColumn<QList<int>>("tops");
        QTest::addColumn<bool>("solved");

        // Window 2: 1 A->B, 2 A->бочка, 3 B->A, 4 B->бочка, 5 бочка->A, 6 бочка->B.
        QTest::newRow("Form2 col 1 fill B") << 2 << QList<int>{6} << QStringList{"0", "5"}
                                            << QList<int>{0, 150} << QList<int>{208, 150} << false;
        QTest::newRow("Form2 col 2 B->A overflow")
            << 2 << QList<int>{6, 3} << QStringList{"3", "2"} << QList<int>{90, 60}
            << QList<int>{208, 240} << false;
        QTest::newRow("Form2 col 3 empty A") << 2 << QList<int>{6, 3, 2} << QStringList{"0", "2"}
                                             << QList<int>{0, 60} << QList<int>{208, 240} << false;
        QTest::newRow("Form2 col 4 B->A all fits")
            << 2 << QList<int>{6, 3, 2, 3} << QStringList{"2", "0"} << QList<int>{60, 0}
            << QList<int>{238, 240} << false;
        QTest::newRow("Form2 col 5 fill B")
            << 2 << QList<int>{6, 3, 2, 3, 6} << QStringList{"2", "5"} << QList<int>{60, 150}
            << QList<int>{238, 150} << false;
        QTest::newRow("Form2 col 6 goal")
            << 2 << QList<int>{6, 3, 2, 3, 6, 3} << QStringList{"3", "4"} << QList<int>{90, 120}
            << QList<int>{208, 180} << true;
        QTest::newRow("Form2 fill A first") << 2 << QList<int>{5} << QStringList{"3", "0"}
                                            << QList<int>{90, 0} << QList<int>{208, 150} << false;
        QTest::newRow("Form2 fill a part-full vessel")
            << 2 << QList<int>{6, 3, 6} << QStringList{"3", "5"} << QList<int>{90, 150}
            << QList<int>{208, 150} << false;
        QTest::newRow("Form2 A->B exact fill")
            << 2 << QList<int>{6, 3, 1} << QStringList{"0", "5"} << QList<int>{0, 150}
            << QList<int>{208, 150} << false;

        // Window 4: 1 A->B, 2 A->С, 3 B->A, 4 B->С, 5 С->A, 6 С->B.
        QTest::newRow("Form4 col 2 С->B")
            << 4 << QList<int>{6} << QStringList{"0", "5", "3"} << QList<int>{0, 125, 75}
            << QList<int>{222, 174, 224} << false;
        QTest::newRow("Form4 col 3 B->A")
            << 4 << QList<int>{6, 3} << QStringList{"3", "2", "3"} << QList<int>{75, 50, 75}
            << QList<int>{222, 249, 224} << false;
        QTest::newRow("Form4 col 4 A->С")
            << 4 << QList<int>{6, 3, 2} << QStringList{"0", "2", "6"} << QList<int>{0, 50, 150}
            << QList<int>{222, 249, 149} << false;
        QTest::newRow("Form4 col 5 B->A")
            << 4 << QList<int>{6, 3, 2, 3} << QStringList{"2", "0", "6"} << QList<int>{50, 0, 150}
            << QList<int>{247, 249, 149} << false;
        QTest::newRow("Form4 col 6 С->B")
            << 4 << QList<int>{6, 3, 2, 3, 6} << QStringList{"2", "5", "1"}
            << QList<int>{50, 125, 25} << QList<int>{247, 174, 274} << false;
        QTest::newRow("Form4 col 7 goal")
            << 4 << QList<int>{6, 3, 2, 3, 6, 3} << QStringList{"3", "4", "1"}
            << QList<int>{75, 100, 25} << QList<int>{222, 199, 274} << true;

        // Window 5: one litre left in C stands at 282; a full C at 84.
        QTest::newRow("Form5 one litre in C")
            << 5 << QList<int>{6, 3, 2, 3, 6} << QStringList{"3", "8", "1"}
            << QList<int>{54, 144, 18} << QList<int>{244, 154, 282} << false;
        QTest::newRow("Form5 C full again")
            << 5 << QList<int>{5, 2} << QStringList{"0", "0", "12"} << QList<int>{0, 0, 216}
            << QList<int>{208, 154, 84} << false;
        // Window 7: B->A overflows into the one-litre A, then A->B fills B exactly.
        QTest::newRow("Form7 B->A overflow")
            << 7 << QList<int>{6, 3} << QStringList{"1", "4", "1"} << QList<int>{30, 120, 30}
            << QList<int>{267, 178, 269} << false;
        QTest::newRow("Form7 A->B exact fill")
            << 7 << QList<int>{6, 3, 1} << QStringList{"0", "5", "1"} << QList<int>{0, 150, 30}
            << QList<int>{267, 148, 269} << false;
    }
    void moves()
    {
        QFETCH(int, window);
        QFETCH(QList<int>, buttons);
        QFETCH(QStringList, cells);
        QFETCH(QList<int>, heights);
        QFETCH(QList<int>, tops);
        QFETCH(bool, solved);

        Game game = restarted(window);
        const int firstColumn = game.K();
        QVERIFY(pressAll(game, buttons));
        const int written = firstColumn + int(buttons.size()) - 1;
        QCOMPARE(game.K(), written + 1);
        QCOMPARE(column(game, written), cells);
        QCOMPARE(fixture::heights(game), heights);
        QCOMPARE(fixture::tops(game), tops);
        QCOMPARE(game.message() == kCompletionMessage, solved);
        QCOMPARE(game.pourButtonsEnabled(), !solved);
    }

    // A refused press changes nothing, not even K, however often it is repeated.
    void refusals_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("button");

        QTest::newRow("Form2 fresh, A->B") << 2 << QList<int>{} << 1;
        QTest::newRow("Form2 fresh, empty A") << 2 << QList<int>{} << 2;
        QTest::newRow("Form2 fresh, B->A") << 2 << QList<int>{} << 3;
        QTest::newRow("Form2 fresh, empty B") << 2 << QList<int>{} << 4;
        QTest::newRow("Form2 fill a full B") << 2 << QList<int>{6} << 6;
        QTest::newRow("Form2 pour into a full B") << 2 << QList<int>{6, 5} << 1;
        QTest::newRow("Form2 pour into a full A") << 2 << QList<int>{5, 6} << 3;
        QTest::newRow("Form8 fill a full A") << 8 << QList<int>{5} << 5;
        QTest::newRow("Form9 pour from an empty A") << 9 << QList<int>{6, 3, 2} << 1;
        QTest::newRow("Form3 empty an empty B") << 3 << QList<int>{5} << 4;
        QTest::newRow("Form4 fresh, A->B") << 4 << QList<int>{} << 1;
        QTest::newRow("Form4 fresh, A->С into a full C") << 4 << QList<int>{} << 2;
        QTest::newRow("Form4 fresh, B->A") << 4 << QList<int>{} << 3;
        QTest::newRow("Form4 fresh, B->С") << 4 << QList<int>{} << 4;
        QTest::newRow("Form4 A->B into a full B") << 4 << QList<int>{6} << 1;
        QTest::newRow("Form4 С->B into a full B") << 4 << QList<int>{6} << 6;
        QTest::newRow("Form7 С->A into a full A") << 7 << QList<int>{5} << 5;
        QTest::newRow("Form7 B->A into a full A") << 7 << QList<int>{6, 3} << 3;
        QTest::newRow("Form6 solved") << 6 << QList<int>{6, 3, 2, 3} << 5;
        QTest::newRow("Form2 solved") << 2 << QList<int>{6, 3, 2, 3, 6, 3} << 2;
    }
    void refusals()
    {
        QFETCH(int, window);
        QFETCH(QList<int>, before);
        QFETCH(int, button);

        Game game = restarted(window);
        QVERIFY(pressAll(game, before));
        const QString state = snapshot(game);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!game.press(button));
            QCOMPARE(snapshot(game), state);
        }
    }

    // A column with the goal amount in the wrong vessel, or only one of two goal cells right,
    // is no solution; the right column is, whichever way it was reached.
    void goalCells_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QStringList>("litres");
        QTest::addColumn<bool>("solved");
        QTest::newRow("Form6 only A right") << 6 << QStringList{"1", "4", "2"} << false;
        QTest::newRow("Form6 both right") << 6 << QStringList{"1", "0", "6"} << true;
        QTest::newRow("Form7 only B right") << 7 << QStringList{"1", "3", "2"} << false;
        QTest::newRow("Form7 both right") << 7 << QStringList{"0", "3", "3"} << true;
        QTest::newRow("Form4 4 L in C, not B") << 4 << QStringList{"3", "1", "4"} << false;
        QTest::newRow("Form4 4 L in B and in C") << 4 << QStringList{"0", "4", "4"} << true;
        QTest::newRow("Form5 6 L in C, not B") << 5 << QStringList{"5", "1", "6"} << false;
    }
    void goalCells()
    {
        QFETCH(int, window);
        QFETCH(QStringList, litres);
        QFETCH(bool, solved);

        const std::optional<QList<int>> path = pathTo(window, litres);
        QVERIFY(path.has_value());
        Game game = restarted(window);
        int solvedCalls = 0;
        game.setSolvedHandler([&] { ++solvedCalls; });
        QVERIFY(pressAll(game, *path));
        QCOMPARE(lastColumn(game), litres);
        QCOMPARE(game.message() == kCompletionMessage, solved);
        QCOMPARE(game.pourButtonsEnabled(), !solved);
        QCOMPARE(solvedCalls, solved ? 1 : 0);
    }

    // "Заново" in the solved state unlocks the buttons and clears the message and the table;
    // solving again tells the main menu again.
    void restartAfterSolving()
    {
        Game game = restarted(6);
        int solvedCalls = 0;
        game.setSolvedHandler([&] { ++solvedCalls; });
        QVERIFY(pressAll(game, {6, 3, 2, 3}));
        QCOMPARE(solvedCalls, 1);
        game.restart();
        QVERIFY(game.pourButtonsEnabled());
        QVERIFY(game.message().empty());
        QCOMPARE(game.K(), 2);
        QCOMPARE(column(game, 1), column(restarted(6), 1));
        for (int c = 2; c <= kStepColumns; ++c)
            QCOMPARE(column(game, c).join(""), QString());
        QCOMPARE(fixture::heights(game), fixture::heights(restarted(6)));
        QVERIFY(pressAll(game, {6, 3, 2, 3}));
        QCOMPARE(solvedCalls, 2);
    }

    // A full table: 24 moves in a two-vessel puzzle, 23 in a three-vessel one. Filler moves
    // that never meet the goal and end where they started, then optionally a solution.
    void fullTable_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<bool>("goalInLastColumn");

        QList<int> fill2; // fill A, empty A: B stays empty
        for (int i = 0; i < 12; ++i)
            fill2 << 5 << 2;
        QTest::newRow("Form2 24 moves") << 2 << fill2 << false;
        QTest::newRow("Form2 goal in column 24")
            << 2 << fill2.mid(0, 18) + QList<int>{6, 3, 2, 3, 6, 3} << true;

        QList<int> fill4; // С->A, A->B, B->С: back to the start, B never above 3
        for (int i = 0; i < 7; ++i)
            fill4 << 5 << 1 << 4;
        QTest::newRow("Form4 23 moves") << 4 << fill4.mid(0, 21) + QList<int>{5, 2} << false;
        QTest::newRow("Form4 goal in column 24")
            << 4 << fill4.mid(0, 15) + QList<int>{5, 2} + QList<int>{6, 3, 2, 3, 6, 3} << true;
    }
    void fullTable()
    {
        QFETCH(int, window);
        QFETCH(QList<int>, buttons);
        QFETCH(bool, goalInLastColumn);

        Game game = restarted(window);
        const int firstColumn = game.K();
        QCOMPARE(firstColumn + int(buttons.size()) - 1, kStepColumns);
        int solvedCalls = 0;
        game.setSolvedHandler([&] { ++solvedCalls; });

        QVERIFY(pressAll(game, buttons.mid(0, buttons.size() - 1)));
        QCOMPARE(game.K(), kStepColumns); // K = 24 does not restart
        QVERIFY(game.pourButtonsEnabled());
        QCOMPARE(solvedCalls, 0);
        QVERIFY(game.press(buttons.last()));

        if (goalInLastColumn) {
            // The winning plan and the congratulation stay; nothing more can be poured.
            QCOMPARE(solvedCalls, 1);
            QCOMPARE(game.K(), kStepColumns + 1);
            QCOMPARE(game.message(), std::string(kCompletionMessage));
            QVERIFY(!game.pourButtonsEnabled());
            for (int c = 1; c <= kStepColumns; ++c)
                QVERIFY(!column(game, c).contains(QString()));
            const QString solved = snapshot(game);
            for (int button = 1; button <= kPourButtons; ++button)
                QVERIFY(!game.press(button));
            QCOMPARE(snapshot(game), solved);
            game.restart();
        }
        // The table starts afresh, the bars with it.
        const Game fresh = restarted(window);
        QCOMPARE(game.K(), fresh.K());
        for (int c = 1; c <= kStepColumns; ++c)
            QCOMPARE(column(game, c), column(fresh, c));
        QCOMPARE(fixture::heights(game), fixture::heights(fresh));
        if (game.puzzle().family == Family::ThreeVessel)
            QCOMPARE(game.bar(VesselC), fresh.bar(VesselC));
        QVERIFY(game.pourButtonsEnabled());
        QVERIFY(game.message().empty());
    }

    // Random presses over every puzzle, checking after each what must always hold.
    void randomWalkKeepsInvariants()
    {
        std::mt19937 random(20261215);
        for (const Puzzle& p : catalogue()) {
            Game game(p);
            game.restart();
            for (int step = 0; step < 3000; ++step) {
                if (!game.pourButtonsEnabled() || random() % 200 == 0)
                    game.restart();
                const QString before = snapshot(game);
                const bool moved = game.press(int(random() % 6) + 1);
                if (!moved)
                    QCOMPARE(snapshot(game), before);
                checkInvariants(game);
            }
        }
    }

private:
    static void checkInvariants(const Game& game)
    {
        const Puzzle& p = game.puzzle();
        const int n = vesselCount(p);
        const int last = std::min(game.K() - 1, kStepColumns);
        for (int c = 1; c <= kStepColumns; ++c)
            for (int row = 1; row <= n; ++row)
                QCOMPARE(game.cell(c, row).empty(), c > last);
        int sum = 0;
        for (int v = 0; v < n; ++v) {
            const int litres = last >= 1 ? std::stoi(game.cell(last, v + 1)) : 0;
            QVERIFY(litres >= 0 && litres <= p.vessels[std::size_t(v)].capacity);
            QCOMPARE(game.bar(v).height, litres * p.pixelsPerLitre);
            if (game.bar(v).height > 0)
                QCOMPARE(game.bar(v).top + game.bar(v).height, bottomLine(p, v));
            sum += litres;
        }
        if (p.family == Family::ThreeVessel)
            QCOMPARE(sum, p.vessels[VesselC].capacity);
    }
};

QTEST_APPLESS_MAIN(TestGame)
#include "test_game.moc"
