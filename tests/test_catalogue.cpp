// The catalogue's texts as the pupil reads them, and the facts the rules rely on.
#include "content/moves.h"
#include "game_fixture.h"

#include <QTest>

using namespace emk;
using namespace fixture;
using design::addPuzzleColumn;

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    // Captions, row headers, capacities, goals and the story's length as the design gives
    // them; the pour captions and row headers are made from the moves and the capacities.
    void agreesWithTheDesign_data() { addPuzzleColumn(); }
    void agreesWithTheDesign()
    {
        QFETCH(int, index);
        const emk::Puzzle& p = puzzle(index);
        const design::Puzzle& expected = design::puzzle(index);
        QCOMPARE(text(p.menuCaption), expected.menuCaption);
        QCOMPARE(text(p.caption), expected.caption);
        QCOMPARE(int(p.story.size()), int(expected.story.size()));
        QCOMPARE(vesselCount(p), int(expected.vessels.size()));
        for (int v = 0; v < vesselCount(p); ++v) {
            QCOMPARE(text(rowHeader(p, v)), expected.vessels[v].rowHeader);
            QCOMPARE(capacity(p, v), expected.vessels[v].capacity);
        }
        QStringList captions;
        for (int button = 1; button <= kPourButtons; ++button)
            captions << text(pourCaption(p, button));
        QCOMPARE(captions, expected.pourCaptions);
        QCOMPARE(int(p.goal.size()), int(expected.goal.size()));
        for (std::size_t cell = 0; cell < p.goal.size(); ++cell) {
            QCOMPARE(int(p.goal[cell].vessel) + 1, expected.goal[qsizetype(cell)].row);
            QCOMPARE(QString::number(p.goal[cell].litres), expected.goal[qsizetype(cell)].text);
        }
    }

    // What the rules take for granted of every puzzle.
    void puzzlesAreWellFormed_data() { addPuzzleColumn(); }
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

    // The letters that look alike, as the design's pour captions write them: C is always the
    // Cyrillic Es, A and B always Latin.
    void lettersInCaptions()
    {
        for (const design::Puzzle& p : design::puzzles())
            for (const QString& caption : p.pourCaptions) {
                QVERIFY2(!caption.contains(QChar(u'C')), qPrintable(caption));
                QVERIFY2(!caption.contains(QChar(u'\u0410')) && !caption.contains(QChar(u'\u0412')),
                         qPrintable(caption));
            }
    }

    // Every line of every story as the design writes it, its dashes, guillemets and trailing
    // space included.
    void storyTexts_data() { addPuzzleColumn(); }
    void storyTexts()
    {
        QFETCH(int, index);
        QStringList lines;
        for (std::string_view line : puzzle(index).story)
            lines << text(line);
        QCOMPARE(lines, design::puzzle(index).story);
    }

    // Every story line of the design ends in one space, but the very last line of the potion
    // story.
    void storyLineEnds()
    {
        for (int index = 0; index < int(design::puzzles().size()); ++index) {
            const QStringList& story = design::puzzle(index).story;
            for (qsizetype i = 0; i < story.size(); ++i) {
                const bool last7 = index == Potion && i + 1 == story.size();
                QVERIFY(!story[i].isEmpty());
                QCOMPARE(story[i].endsWith(QLatin1Char(' ')), !last7);
                QVERIFY(!story[i].endsWith(QLatin1String("  ")));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
