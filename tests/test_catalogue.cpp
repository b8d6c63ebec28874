// The catalogue held to the designed numbers and texts of every puzzle and vessel.
#include "content/catalogue.h"

#include <QTest>

#include <string>

using namespace emk;

namespace {

QString q(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void windowOrder()
    {
        QCOMPARE(catalogue().size(), std::size_t(8));
        for (int window = 2; window <= 9; ++window) {
            QCOMPARE(catalogue()[std::size_t(window - 2)].window, window);
            QCOMPARE(&puzzleForWindow(window), &catalogue()[std::size_t(window - 2)]);
        }
    }

    void puzzles_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("threeVessel");
        QTest::addColumn<int>("menuButton");
        QTest::addColumn<QString>("menuCaption");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("storyLines");
        QTest::addColumn<QStringList>("pourCaptions");
        QTest::addColumn<QStringList>("goal"); // "row:text" per goal cell, in checking order

        // The vessel C letter written as its code point, so a Latin C cannot pass for it.
        const QStringList three = {"A->B",      "A->\u0421", "B->A",
                                   "B->\u0421", "\u0421->A", "\u0421->B"};
        QTest::newRow("Form2") << 2 << false << 1 << "Винни-Пух и пчелы"
                               << "Винни-Пух и пчелы" << 6
                               << QStringList{"A->B",     "A->бочка", "B->A",
                                              "B->бочка", "бочка->A", "бочка->B"}
                               << QStringList{"2:4"};
        QTest::newRow("Form3") << 3 << false << 2 << "Бэтмен и Человек-Паук"
                               << "Бэтмен и Человек-Паук" << 6
                               << QStringList{"A->B",        "A->источник", "B->A",
                                              "B->источник", "источник->A", "источник->B"}
                               << QStringList{"2:7"};
        QTest::newRow("Form4") << 4 << true << 3 << "Простоквашино*"
                               << "Молоко из простоквашино" << 7 << three << QStringList{"2:4"};
        QTest::newRow("Form5") << 5 << true << 4 << "Том Сойер*"
                               << "Том Сойер" << 6 << three << QStringList{"2:6"};
        QTest::newRow("Form6") << 6 << true << 5 << "Карлсон и варенье"
                               << "Карлсон и варенье" << 5 << three << QStringList{"1:1", "3:6"};
        QTest::newRow("Form7") << 7 << true << 6 << "Гарри Поттер"
                               << "Гарри Поттер" << 4 << three << QStringList{"2:3", "3:3"};
        QTest::newRow("Form8") << 8 << false << 7 << "Шрек и Фиона"
                               << "Шрек и Фиона" << 5
                               << QStringList{"A->B",      "A->родник", "B->A",
                                              "B->родник", "родник->A", "родник->B"}
                               << QStringList{"2:5"};
        QTest::newRow("Form9") << 9 << false << 8 << "Губка Боб*"
                               << "Губка Боб" << 2
                               << QStringList{"A->B",        "A->раковина", "B->A",
                                              "B->раковина", "кран->A",     "кран->B"}
                               << QStringList{"2:6"};
    }

    void puzzles()
    {
        QFETCH(int, window);
        QFETCH(bool, threeVessel);
        QFETCH(int, menuButton);
        QFETCH(QString, menuCaption);
        QFETCH(QString, caption);
        QFETCH(int, storyLines);
        QFETCH(QStringList, pourCaptions);
        QFETCH(QStringList, goal);

        const Puzzle& p = puzzleForWindow(window);
        QCOMPARE(p.family == Family::ThreeVessel, threeVessel);
        QCOMPARE(vesselCount(p), threeVessel ? 3 : 2);
        QCOMPARE(menuButtonOf(p), menuButton);
        QCOMPARE(menuMarkLabelOf(p), window);
        QCOMPARE(q(p.menuCaption), menuCaption);
        QCOMPARE(q(p.caption), caption);
        QCOMPARE(int(p.story.size()), storyLines);
        QStringList captions;
        for (std::string_view c : p.pourCaptions)
            captions << q(c);
        QCOMPARE(captions, pourCaptions);
        QStringList cells;
        for (const GoalCell& cell : p.goal)
            cells << QString::number(cell.row) + ":" + q(cell.text);
        QCOMPARE(cells, goal);
    }

    // Table rows per vessel: row header, litres, pixels per litre, full height, top when full,
    // bottom line.
    void vessels_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("vessel");
        QTest::addColumn<QString>("rowHeader");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("pixelsPerLitre");
        QTest::addColumn<int>("full");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        struct Row {
            int window, vessel;
            const char* header;
            int capacity, ppl, full, top, bottom;
        };
        const Row rows[] = {
            {2, 0, "3-литровый", 3, 30, 90, 208, 298},  {2, 1, "5-литровый", 5, 30, 150, 150, 300},
            {3, 0, "5-литровый", 5, 18, 90, 208, 298},  {3, 1, "8-литровый", 8, 18, 144, 154, 298},
            {4, 0, "3-литровый", 3, 25, 75, 222, 297},  {4, 1, "5-литровый", 5, 25, 125, 174, 299},
            {4, 2, "8-литровый", 8, 25, 200, 99, 299},  {5, 0, "5-литровый", 5, 18, 90, 208, 298},
            {5, 1, "8-литровый", 8, 18, 144, 154, 298}, {5, 2, "12-литровый", 12, 18, 216, 84, 300},
            {6, 0, "3-литровый", 3, 28, 84, 213, 297},  {6, 1, "4-литровый", 4, 28, 112, 187, 299},
            {6, 2, "7-литровый", 7, 28, 196, 104, 300}, {7, 0, "1-литровый", 1, 30, 30, 267, 297},
            {7, 1, "5-литровый", 5, 30, 150, 148, 298}, {7, 2, "6-литровый", 6, 30, 180, 119, 299},
            {8, 0, "3-литровый", 3, 21, 63, 235, 298},  {8, 1, "7-литровый", 7, 21, 147, 152, 299},
            {9, 0, "5-литровый", 5, 18, 90, 208, 298},  {9, 1, "7-литровый", 7, 18, 126, 173, 299},
        };
        for (const Row& r : rows)
            QTest::addRow("Form%d %c", r.window, "ABC"[r.vessel])
                << r.window << r.vessel << QString::fromUtf8(r.header) << r.capacity << r.ppl
                << r.full << r.top << r.bottom;
    }

    void vessels()
    {
        QFETCH(int, window);
        QFETCH(int, vessel);
        QFETCH(QString, rowHeader);
        QFETCH(int, capacity);
        QFETCH(int, pixelsPerLitre);
        QFETCH(int, full);
        QFETCH(int, top);
        QFETCH(int, bottom);

        const Puzzle& p = puzzleForWindow(window);
        const VesselData& v = p.vessels[std::size_t(vessel)];
        QCOMPARE(q(v.rowHeader), rowHeader);
        QCOMPARE(v.capacity, capacity);
        QCOMPARE(p.pixelsPerLitre, pixelsPerLitre);
        QCOMPARE(fullHeight(p, vessel), full);
        QCOMPARE(v.topWhenFull, top);
        QCOMPARE(bottomLine(p, vessel), bottom);
    }

    // The letters that look alike: C is always the Cyrillic Es, A and B always Latin.
    void lettersInCaptions()
    {
        for (const Puzzle& p : catalogue())
            for (std::string_view caption : p.pourCaptions) {
                const QString text = q(caption);
                QVERIFY2(!text.contains(QChar(u'C')), qPrintable(text));
                QVERIFY2(!text.contains(QChar(u'\u0410')) && !text.contains(QChar(u'\u0412')),
                         qPrintable(text));
            }
    }

    void storyTexts_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("Form2 first") << 2 << 0
                                     << "Однажды Винни-Пух захотел полакомиться медом и пошел к "
                                        "пчелам в гости. По ";
        QTest::newRow("Form2 guillemet") << 2 << 2
                                         << "обрадовались, увидев мишку с букетом цветов, и "
                                            "сказали: «У нас есть большая бочка ";
        QTest::newRow("Form3 en dash") << 3 << 2
                                       << "к мудрецу. Мудрец сказал: «Самый главный супергерой "
                                          "\u2013 это не тот, кто сильнее, а тот, кто ";
        QTest::newRow("Form5 en dashes") << 5 << 3
                                         << "сосуда: один \u2013 вместимостью в 8 л, а другой "
                                            "\u2013 ";
        QTest::newRow("Form6 hyphen")
            << 6 << 1 << "литров. У него есть 2 пустых ведерка - 4-литровое и ";
        QTest::newRow("Form7 last, no space")
            << 7 << 3 << "2 пустые склянки - 5-литровая и 1-литровая?";
        QTest::newRow("Form8 en dash") << 8 << 0
                                       << "Шрек решил сделать Фионе подарок на день рождения "
                                          "\u2013 приготовить суп, о котором она ";
        QTest::newRow("Form9 last") << 9 << 1
                                    << "лишь два сосуда 5-литровый и 7-литровый. Как ему это "
                                       "сделать? ";
    }

    void storyTexts()
    {
        QFETCH(int, window);
        QFETCH(int, line);
        QFETCH(QString, text);
        QCOMPARE(q(puzzleForWindow(window).story[std::size_t(line)]), text);
    }

    // Every story line ends in one space, but the very last line of window 7.
    void storyLineEnds()
    {
        for (const Puzzle& p : catalogue())
            for (std::size_t i = 0; i < p.story.size(); ++i) {
                const std::string_view line = p.story[i];
                const bool last7 = p.window == 7 && i + 1 == p.story.size();
                QVERIFY(!line.empty());
                QCOMPARE(line.back() == ' ', !last7);
                QVERIFY(line.size() < 2 || line[line.size() - 2] != ' ');
            }
    }

    void completionMessage()
    {
        QCOMPARE(q(kCompletionMessage), QString("Молодец! Ты справился с заданием!"));
    }
};

QTEST_APPLESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
