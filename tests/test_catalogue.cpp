// The catalogue's texts as the pupil reads them, and the facts the rules rely on.
#include "game_fixture.h"

#include <QTest>

using namespace emk;
using namespace fixture;

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    // Captions, row headers and the story's length, as each window shows them; the pour
    // captions and row headers are made from the moves and the capacities.
    void texts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("menuCaption");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("storyLines");
        QTest::addColumn<QStringList>("rowHeaders");
        QTest::addColumn<QStringList>("pourCaptions");

        // The vessel C letter written as its code point, so a Latin C cannot pass for it.
        const QStringList three = {"A->B",      "A->\u0421", "B->A",
                                   "B->\u0421", "\u0421->A", "\u0421->B"};
        QTest::newRow("honey") << int(Honey) << "Винни-Пух и пчелы"
                               << "Винни-Пух и пчелы" << 6
                               << QStringList{"3-литровый", "5-литровый"}
                               << QStringList{"A->B",     "A->бочка", "B->A",
                                              "B->бочка", "бочка->A", "бочка->B"};
        QTest::newRow("heroes") << int(Heroes) << "Бэтмен и Человек-Паук"
                                << "Бэтмен и Человек-Паук" << 6
                                << QStringList{"5-литровый", "8-литровый"}
                                << QStringList{"A->B",        "A->источник", "B->A",
                                               "B->источник", "источник->A", "источник->B"};
        QTest::newRow("milk") << int(Milk) << "Простоквашино*"
                              << "Молоко из простоквашино" << 7
                              << QStringList{"3-литровый", "5-литровый", "8-литровый"} << three;
        QTest::newRow("fence") << int(Fence) << "Том Сойер*"
                               << "Том Сойер" << 6
                               << QStringList{"5-литровый", "8-литровый", "12-литровый"} << three;
        QTest::newRow("jam") << int(Jam) << "Карлсон и варенье"
                             << "Карлсон и варенье" << 5
                             << QStringList{"3-литровый", "4-литровый", "7-литровый"} << three;
        QTest::newRow("potion") << int(Potion) << "Гарри Поттер"
                                << "Гарри Поттер" << 4
                                << QStringList{"1-литровый", "5-литровый", "6-литровый"} << three;
        QTest::newRow("soup") << int(Soup) << "Шрек и Фиона"
                              << "Шрек и Фиона" << 5 << QStringList{"3-литровый", "7-литровый"}
                              << QStringList{"A->B",      "A->родник", "B->A",
                                             "B->родник", "родник->A", "родник->B"};
        QTest::newRow("sponge") << int(Sponge) << "Губка Боб*"
                                << "Губка Боб" << 2 << QStringList{"5-литровый", "7-литровый"}
                                << QStringList{"A->B",        "A->раковина", "B->A",
                                               "B->раковина", "кран->A",     "кран->B"};
    }
    void texts()
    {
        QFETCH(int, index);
        QFETCH(QString, menuCaption);
        QFETCH(QString, caption);
        QFETCH(int, storyLines);
        QFETCH(QStringList, rowHeaders);
        QFETCH(QStringList, pourCaptions);

        const emk::Puzzle& p = puzzle(index);
        QCOMPARE(text(p.menuCaption), menuCaption);
        QCOMPARE(text(p.caption), caption);
        QCOMPARE(int(p.story.size()), storyLines);
        QStringList headers, captions;
        for (int v = 0; v < vesselCount(p); ++v)
            headers << text(rowHeader(p, v));
        for (int button = 1; button <= kPourButtons; ++button)
            captions << text(pourCaption(p, button));
        QCOMPARE(headers, rowHeaders);
        QCOMPARE(captions, pourCaptions);
    }

    // What the rules take for granted of every puzzle.
    void puzzlesAreWellFormed_data()
    {
        QTest::addColumn<int>("index");
        for (int index = 0; index < kPuzzleCount; ++index)
            QTest::newRow(qPrintable(text(puzzle(index).caption))) << index;
    }
    void puzzlesAreWellFormed()
    {
        QFETCH(int, index);
        const emk::Puzzle& p = puzzle(index);
        const bool two = p.family == Family::TwoVessel;
        QCOMPARE(vesselCount(p), two ? 2 : 3);
        QCOMPARE(!p.supply.empty() && !p.drain.empty(), two);
        if (!two) // C, full at the start, is the largest
            QVERIFY(capacity(p, VesselA) < capacity(p, VesselB) &&
                    capacity(p, VesselB) < capacity(p, VesselC));
        QVERIFY(!p.goal.empty() && p.goal.size() <= 2);
        for (const GoalCell& cell : p.goal) {
            QVERIFY(cell.vessel < vesselCount(p));
            QVERIFY(cell.litres > 0 && cell.litres <= capacity(p, cell.vessel));
        }
        // A fresh three-vessel table must not be solved before the first move.
        if (!two) {
            bool startMeetsGoal = true;
            for (const GoalCell& cell : p.goal)
                startMeetsGoal &=
                    cell.litres == (cell.vessel == VesselC ? capacity(p, VesselC) : 0);
            QVERIFY(!startMeetsGoal);
        }
    }

    // The letters that look alike: C is always the Cyrillic Es, A and B always Latin.
    void lettersInCaptions()
    {
        for (const emk::Puzzle& p : catalogue())
            for (int button = 1; button <= kPourButtons; ++button) {
                const QString caption = text(pourCaption(p, button));
                QVERIFY2(!caption.contains(QChar(u'C')), qPrintable(caption));
                QVERIFY2(!caption.contains(QChar(u'\u0410')) && !caption.contains(QChar(u'\u0412')),
                         qPrintable(caption));
            }
        QCOMPARE(text(vesselLetter(VesselC)), QStringLiteral("\u0421"));
    }

    void storyTexts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("honey first") << int(Honey) << 0
                                     << "Однажды Винни-Пух захотел полакомиться медом и пошел к "
                                        "пчелам в гости. По ";
        QTest::newRow("honey guillemet") << int(Honey) << 2
                                         << "обрадовались, увидев мишку с букетом цветов, и "
                                            "сказали: «У нас есть большая бочка ";
        QTest::newRow("heroes en dash") << int(Heroes) << 2
                                        << "к мудрецу. Мудрец сказал: «Самый главный супергерой "
                                           "\u2013 это не тот, кто сильнее, а тот, кто ";
        QTest::newRow("fence en dashes") << int(Fence) << 3
                                         << "сосуда: один \u2013 вместимостью в 8 л, а другой "
                                            "\u2013 ";
        QTest::newRow("jam hyphen")
            << int(Jam) << 1 << "литров. У него есть 2 пустых ведерка - 4-литровое и ";
        QTest::newRow("potion last, no space")
            << int(Potion) << 3 << "2 пустые склянки - 5-литровая и 1-литровая?";
        QTest::newRow("soup en dash") << int(Soup) << 0
                                      << "Шрек решил сделать Фионе подарок на день рождения "
                                         "\u2013 приготовить суп, о котором она ";
        QTest::newRow("sponge last") << int(Sponge) << 1
                                     << "лишь два сосуда 5-литровый и 7-литровый. Как ему это "
                                        "сделать? ";
    }

    void storyTexts()
    {
        QFETCH(int, index);
        QFETCH(int, line);
        QFETCH(QString, expected);
        QCOMPARE(text(puzzle(index).story[std::size_t(line)]), expected);
    }

    // Every story line ends in one space, but the very last line of the potion story.
    void storyLineEnds()
    {
        for (int index = 0; index < kPuzzleCount; ++index)
            for (std::size_t i = 0; i < puzzle(index).story.size(); ++i) {
                const std::string_view line = puzzle(index).story[i];
                const bool last7 = index == Potion && i + 1 == puzzle(index).story.size();
                QVERIFY(!line.empty());
                QCOMPARE(line.back() == ' ', !last7);
                QVERIFY(line.size() < 2 || line[line.size() - 2] != ' ');
            }
    }

    void completionMessage()
    {
        QCOMPARE(text(kCompletionMessage), QString("Молодец! Ты справился с заданием!"));
    }
};

QTEST_APPLESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
