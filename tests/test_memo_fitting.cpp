// Story boxes step their font down until no line wraps, in boxes cut to the font's own metrics.
#include "ui/look.h"
#include "ui/memo_box.h"
#include "widget_fixture.h"

#include <QFontMetricsF>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

constexpr int kLargest = 16;
constexpr int kFrame = 1; // the box's frame on each side; the text has no margin of its own

// A line lies on one box line when its ink, trailing spaces aside, is no wider than the box.
double lineWidth(const QString& line, int pixels)
{
    return QFontMetricsF(emk::look::arial(pixels)).horizontalAdvance(line.trimmed());
}

int boxLinesOf(const emk::MemoBox& memo)
{
    memo.document()->size(); // lays the text out if it has not been yet
    int lines = 0;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next())
        lines += block.layout()->lineCount();
    return lines;
}

} // namespace

class TestMemoFitting : public QObject {
    Q_OBJECT

private slots:
    // widthBetween: the box is cut halfway between the widest line at that many pixels and at
    // one pixel more, so the line wraps at the larger size; 0 leaves the box wide. The box is
    // always tall enough for every line wrapped in two: only the width decides.
    void stepsDownOnlyWhereALineWraps_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("widthBetween");
        const QStringList story = {
            QStringLiteral("Губке Бобу срочно нужно налить из водопроводного крана 6 л воды. "
                           "Но он имеет "),
            QStringLiteral("лишь два сосуда 5-литровый и 7-литровый. Как ему это сделать? ")};
        QTest::newRow("wide box keeps 16 px") << story << 0;
        QTest::newRow("wraps at 16 px, not at 15") << story << 15;
        QTest::newRow("wraps at 15 px, not at 14") << story << 14;
        QTest::newRow("one short line") << QStringList{QStringLiteral("2 пустые склянки")} << 15;
    }
    void stepsDownOnlyWhereALineWraps()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, widthBetween);
        auto widest = [&lines](int pixels) {
            double width = 0;
            for (const QString& line : lines)
                width = std::max(width, lineWidth(line, pixels));
            return width;
        };
        const int room = widthBetween == 0
                             ? int(widest(kLargest)) + 40
                             : int((widest(widthBetween) + widest(widthBetween + 1)) / 2);
        const int lineHeight = QFontMetrics(emk::look::arial(kLargest)).height();
        const int height = 3 * int(lines.size()) * lineHeight + 2 * kFrame;
        QWidget window;
        emk::MemoBox memo({0, 0, room + 2 * kFrame, height}, &window);
        memo.setFittingLines(lines, kLargest);

        const int expected = widthBetween == 0 ? kLargest : widthBetween;
        QVERIFY(widest(expected) < room);
        QVERIFY(widthBetween == 0 || widest(expected + 1) > room);
        // The box fits its lines when it is first shown.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(memo.font().pixelSize(), expected);
        QCOMPARE(boxLinesOf(memo), int(lines.size()));
        QVERIFY(ui::linesFit(&memo));
        // The copy laid out at the shown size agrees with the box; one pixel more would not fit.
        QVERIFY(ui::linesWouldFit(&memo, expected));
        if (expected < kLargest)
            QVERIFY(!ui::linesWouldFit(&memo, expected + 1));
    }
};

QTEST_MAIN(TestMemoFitting)
#include "test_memo_fitting.moc"
