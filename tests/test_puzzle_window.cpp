// The eight puzzle windows as designed: geometry, texts, fonts, step table, story, bars, pictures.
#include "arial_metrics.h"
#include "content/catalogue.h"
#include "ui/level_bar.h"
#include "ui/memo_box.h"
#include "ui/picture_box.h"
#include "ui/program.h"
#include "ui/puzzle_window.h"
#include "ui/step_table.h"

#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

namespace {

struct Design {
    int window;
    QPoint screen;
    QSize client;
    QSize memo;
    int gridTop;
    QRect image1, image2, image3, image4, image5;
    const char* pourArrangement;
};

// The designed windows, written out from the layout drawings.
const Design kDesigns[] = {
    {2,
     {311, 120},
     {668, 539},
     {640, 120},
     432,
     {72, 192, 96, 112},
     {424, 144, 136, 160},
     {232, 128, 96, 176},
     {488, 324, 178, 208},
     {},
     "short"},
    {3,
     {298, 111},
     {695, 540},
     {672, 120},
     432,
     {72, 192, 96, 112},
     {400, 136, 248, 168},
     {232, 136, 96, 168},
     {488, 384, 88, 128},
     {587, 384, 90, 130},
     "long"},
    {4,
     {313, 127},
     {683, 550},
     {408, 136},
     430,
     {72, 200, 96, 104},
     {425, 72, 98, 232},
     {248, 152, 96, 152},
     {488, 328, 192, 202},
     {},
     "short"},
    {5,
     {291, 60},
     {706, 557},
     {408, 120},
     430,
     {72, 192, 96, 112},
     {425, 56, 98, 248},
     {248, 136, 96, 168},
     {488, 328, 192, 202},
     {},
     "short"},
    {6,
     {292, 98},
     {684, 540},
     {408, 104},
     426,
     {72, 192, 96, 112},
     {425, 72, 98, 232},
     {248, 168, 96, 136},
     {512, 360, 168, 170},
     {},
     "short"},
    {7,
     {306, 87},
     {667, 541},
     {408, 88},
     421,
     {72, 252, 96, 48},
     {425, 72, 98, 232},
     {248, 128, 96, 176},
     {488, 384, 168, 146},
     {},
     "short"},
    {8,
     {308, 97},
     {688, 520},
     {672, 104},
     420,
     {72, 216, 96, 88},
     {400, 136, 248, 168},
     {232, 136, 96, 168},
     {488, 360, 192, 152},
     {},
     "long"},
    {9,
     {315, 128},
     {680, 548},
     {640, 64},
     432,
     {72, 192, 96, 112},
     {408, 138, 200, 160},
     {232, 152, 96, 152},
     {488, 344, 178, 188},
     {},
     "sinkTap"},
};

QList<QRect> pourButtonRects(const QString& arrangement)
{
    const int top = 336, bottom = 368, h = 25;
    if (arrangement == QLatin1String("short"))
        return {{48, top, 79, h},     {48, bottom, 79, h}, {169, top, 80, h},
                {169, bottom, 80, h}, {289, top, 80, h},   {289, bottom, 80, h}};
    if (arrangement == QLatin1String("long"))
        return {{40, top, 79, h},      {24, bottom, 103, h}, {160, top, 80, h},
                {145, bottom, 104, h}, {264, top, 105, h},   {265, bottom, 104, h}};
    return {{40, top, 79, h},      {24, bottom, 103, h}, {160, top, 80, h},
            {144, bottom, 105, h}, {289, top, 80, h},    {289, bottom, 80, h}};
}

// The vessel drawings: height in pixels, rows of the bottom band; the rim ends at row 8 and
// the inside spans columns 28 … 145 of 174.
struct Drawing {
    int height, bandFirst, bandLast;
};
constexpr Drawing kShort{155, 144, 148}, kMiddle{224, 216, 220}, kTall{280, 274, 278};

} // namespace

class TestPuzzleWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<emk::Program> m_program;

    emk::PuzzleWindow* form(int window) const { return m_program->puzzleWindow(window); }
    template <typename T = QWidget> T* control(int window, const QString& name) const
    {
        return form(window)->findChild<T*>(name);
    }
    emk::StepTable* table(int window) const
    {
        return control<emk::StepTable>(window, "StringGrid1");
    }
    void addWindowColumn()
    {
        QTest::addColumn<int>("window");
        for (const Design& d : kDesigns)
            QTest::addRow("Form%d", d.window) << d.window;
    }
    // Shown and restarted, as the pupil first sees it.
    emk::PuzzleWindow* opened(int window)
    {
        emk::PuzzleWindow* f = form(window);
        f->show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(f)); }();
        return f;
    }

private slots:
    void initTestCase() { m_program = std::make_unique<emk::Program>(); }
    void cleanup()
    {
        for (int w = 2; w <= 9; ++w)
            form(w)->hide();
    }

    // Before any opening: every bar stands full at its design place, inside its drawing.
    void fullBarsStandInsideTheirDrawings_data() { addWindowColumn(); }
    void fullBarsStandInsideTheirDrawings()
    {
        QFETCH(int, window);
        const emk::Puzzle& puzzle = emk::puzzleForWindow(window);
        const Design& d = kDesigns[window - 2];
        const bool three = puzzle.family == emk::Family::ThreeVessel;
        const QRect drawings[] = {d.image1, d.image3, d.image2};
        const Drawing kinds[] = {kShort, kMiddle, kTall};
        for (int vessel = 0; vessel < emk::vesselCount(puzzle); ++vessel) {
            const QRect bar =
                control(window, QStringLiteral("Shape%1").arg(vessel + 1))->geometry();
            const QRect box = drawings[vessel];
            const Drawing drawing = kinds[vessel];
            QCOMPARE(bar.height(), emk::fullHeight(puzzle, vessel));
            QCOMPARE(bar.top(), puzzle.vessels[static_cast<std::size_t>(vessel)].topWhenFull);
            const double sx = box.width() / 174.0, sy = box.height() / double(drawing.height);
            QVERIFY(bar.left() >= box.left() + 28 * sx - 1);
            QVERIFY(bar.right() + 1 <= box.left() + 146 * sx + 1);
            QVERIFY(bar.top() >= box.top() + 9 * sy); // below the rim
            // The bottom line is a window row; its middle must lie on the scaled band.
            const int bottom = bar.bottom() + 1;
            const double middle = bottom + 0.5;
            QVERIFY2(middle >= box.top() + drawing.bandFirst * sy &&
                         middle <= box.top() + (drawing.bandLast + 1) * sy,
                     qPrintable(QStringLiteral("vessel %1 bottom %2").arg(vessel).arg(bottom)));
        }
        QCOMPARE(control(window, "Shape3") != nullptr, three);
    }

    void design_data() { addWindowColumn(); }
    void design()
    {
        QFETCH(int, window);
        const Design& d = kDesigns[window - 2];
        const emk::Puzzle& puzzle = emk::puzzleForWindow(window);
        const bool three = puzzle.family == emk::Family::ThreeVessel;
        emk::PuzzleWindow* f = form(window);
        QCOMPARE(f->objectName(), QStringLiteral("Form%1").arg(window));
        QCOMPARE(f->windowTitle(), QString::fromUtf8(puzzle.caption.data(), puzzle.caption.size()));
        QCOMPARE(f->pos(), d.screen);
        QCOMPARE(f->size(), d.client);
        QVERIFY(f->windowFlags() & Qt::WindowMaximizeButtonHint);

        QCOMPARE(control(window, "Memo1")->geometry(), QRect(QPoint(16, 8), d.memo));
        QCOMPARE(control(window, "Image1")->geometry(), d.image1);
        QCOMPARE(control(window, "Image2")->geometry(), d.image2);
        QCOMPARE(control(window, "Image3")->geometry(), d.image3);
        QCOMPARE(control(window, "Image4")->geometry(), d.image4);
        QCOMPARE(control(window, "Image5") ? control(window, "Image5")->geometry() : QRect(),
                 d.image5);

        auto barColumns = [&](const char* name) {
            const QRect r = control(window, name)->geometry();
            return qMakePair(r.left(), r.width());
        };
        QCOMPARE(barColumns("Shape1"), qMakePair(87, 66));
        QCOMPARE(barColumns("Shape2"), three ? qMakePair(263, 66) : qMakePair(247, 66));
        if (three)
            QCOMPARE(barColumns("Shape3"), qMakePair(441, 66));

        QCOMPARE(control(window, "Label1")->pos(), QPoint(112, 312));
        QCOMPARE(control(window, "Label2")->pos(), three ? QPoint(296, 312) : QPoint(280, 312));
        if (three)
            QCOMPARE(control(window, "Label4")->pos(), QPoint(464, 312));

        const QList<QRect> pours = pourButtonRects(QString::fromLatin1(d.pourArrangement));
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(control(window, QStringLiteral("Button%1").arg(n))->geometry(), pours[n - 1]);
        QCOMPARE(control(window, "Button7")->geometry(), QRect(392, 352, 75, 25));
        QCOMPARE(control(window, "Label3")->geometry(), QRect(104, 404, 328, 19));
        QCOMPARE(table(window)->geometry(), QRect(16, d.gridTop, 464, three ? 114 : 100));
    }

    void textsAndFonts_data() { addWindowColumn(); }
    void textsAndFonts()
    {
        QFETCH(int, window);
        const emk::Puzzle& puzzle = emk::puzzleForWindow(window);
        const bool three = puzzle.family == emk::Family::ThreeVessel;
        QCOMPARE(form(window)->palette().color(QPalette::Window), QColor(255, 255, 225));

        QStringList letters = {"Label1", "Label2"};
        QStringList texts = {"A", "B"};
        if (three) {
            letters << "Label4";
            texts << QStringLiteral("\u0421"); // Cyrillic Es, not the Latin C
        }
        for (int i = 0; i < letters.size(); ++i) {
            auto* letter = control<QLabel>(window, letters[i]);
            QCOMPARE(letter->text(), texts[i]);
            QVERIFY2(emk::test::drawsInArialMetrics(letter->font()),
                     qPrintable(letter->font().family()));
            QCOMPARE(letter->font().pixelSize(), 16);
            QVERIFY(letter->font().bold());
            QCOMPARE(letter->palette().color(QPalette::WindowText), QColor(128, 0, 0));
            QCOMPARE(letter->height(), 20);
            QCOMPARE(letter->width(), letter->sizeHint().width());
        }

        auto* message = control<QLabel>(window, "Label3");
        QVERIFY(message->font().bold());
        QCOMPARE(message->font().pixelSize(), 16);
        QCOMPARE(message->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QCOMPARE(message->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(message->fontMetrics().horizontalAdvance(
                    QStringLiteral("Молодец! Ты справился с заданием!")) <= message->width());

        for (int n = 1; n <= 7; ++n) {
            auto* button = control<QPushButton>(window, QStringLiteral("Button%1").arg(n));
            const QString caption = n == 7 ? QStringLiteral("Заново")
                                           : QString::fromUtf8(puzzle.pourCaptions[n - 1].data(),
                                                               puzzle.pourCaptions[n - 1].size());
            QCOMPARE(button->text(), caption);
            QCOMPARE(button->font().pixelSize(), 16);
            QVERIFY(!button->font().bold());
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = caption;
            const QRect room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            QVERIFY2(button->fontMetrics().horizontalAdvance(caption) <= room.width(),
                     qPrintable(caption));
        }
    }

    // Stories are shown at 16 px, one stored line per box line, all inside the box; where a
    // story cannot fit at 16 px its font steps down only as far as it must.
    void everyStoryFitsItsBox_data() { addWindowColumn(); }
    void everyStoryFitsItsBox()
    {
        QFETCH(int, window);
        const emk::Puzzle& puzzle = emk::puzzleForWindow(window);
        opened(window);
        auto* memo = control<emk::MemoBox>(window, "Memo1");
        QCOMPARE(memo->document()->blockCount(), static_cast<int>(puzzle.story.size()));
        int line = 0;
        for (QTextBlock block = memo->document()->begin(); block.isValid();
             block = block.next(), ++line)
            QCOMPARE(block.text(),
                     QString::fromUtf8(puzzle.story[line].data(), puzzle.story[line].size()));
        QVERIFY(memo->linesFit());
        QVERIFY(memo->verticalScrollBar()->maximum() == 0);
        const int pixels = memo->font().pixelSize();
        QVERIFY(pixels <= 16 && pixels >= 14);
        QVERIFY2(emk::test::drawsInArialMetrics(memo->font()), qPrintable(memo->font().family()));
        if (pixels < 16) {
            const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
            memo->showLines(lines, pixels + 1);
            const bool largerFits = memo->linesFit();
            memo->showLines(lines, pixels);
            QVERIFY(!largerFits);
        }
        qInfo("Form%d story at %d px", window, pixels);
        QCOMPARE(memo->frameWidth(), 1);
    }

    void storyRefusesEditsButCopies()
    {
        opened(3);
        auto* memo = control<emk::MemoBox>(3, "Memo1");
        const QString story = memo->toPlainText();
        QVERIFY(memo->isReadOnly());
        memo->setFocus();
        QTest::keyClicks(memo, "abc");
        QTest::keyClick(memo, Qt::Key_Backspace);
        QTest::keyClick(memo, Qt::Key_Delete);
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(memo->toPlainText(), story);
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), story);
    }

    void stepTableDesign_data() { addWindowColumn(); }
    void stepTableDesign()
    {
        QFETCH(int, window);
        const emk::Puzzle& puzzle = emk::puzzleForWindow(window);
        const bool three = puzzle.family == emk::Family::ThreeVessel;
        opened(window);
        emk::StepTable* t = table(window);
        QCOMPARE(t->columnCount(), 24); // plus the fixed column of row headers
        QCOMPARE(t->rowCount(), three ? 3 : 2);
        QCOMPARE(t->text(0, 0), QString());
        const int widths[] = {26, 28, 28, 26, 29, 30, 30, 30, 28, 27, 31, 29,
                              28, 32, 32, 31, 32, 32, 32, 30, 31, 31, 32, 30};
        for (int c = 1; c <= 24; ++c) {
            QCOMPARE(t->text(c, 0), QString::number(c));
            QCOMPARE(t->horizontalHeader()->sectionSize(c - 1), widths[c - 1]);
        }
        QHeaderView* rowHeaders = t->verticalHeader();
        QCOMPARE(rowHeaders->width(), three ? 99 : 94);
        for (int r = 1; r <= t->rowCount(); ++r) {
            const QString header = QString::fromUtf8(puzzle.vessels[r - 1].rowHeader.data(),
                                                     puzzle.vessels[r - 1].rowHeader.size());
            QCOMPARE(t->text(0, r), header);
            // "12-литровый" is about 95 px in its 99-px column.
            QStyleOptionHeader option;
            option.initFrom(rowHeaders);
            option.rect = QRect(0, 0, rowHeaders->width(), rowHeaders->sectionSize(r - 1));
            const QRect room =
                rowHeaders->style()->subElementRect(QStyle::SE_HeaderLabel, &option, rowHeaders);
            QVERIFY2(rowHeaders->fontMetrics().horizontalAdvance(header) <= room.width(),
                     qPrintable(header));
        }
        QCOMPARE(t->horizontalHeader()->font().pixelSize(), 16);
        QCOMPARE(t->font().pixelSize(), 16);
        QVERIFY(t->stepRowHeight() >= t->fontMetrics().height());

        // Every row and the scroll bar inside the designed height, no vertical scroll bar.
        QVERIFY(t->horizontalScrollBar()->isVisible());
        QVERIFY(!t->verticalScrollBar()->isVisible());
        int rowsHeight = 0;
        for (int r = 0; r < t->rowCount(); ++r)
            rowsHeight += t->rowHeight(r);
        QVERIFY(rowsHeight <= t->viewport()->height());
        QVERIFY(t->horizontalHeader()->height() + rowsHeight + t->horizontalScrollBar()->height() +
                    2 * t->frameWidth() <=
                t->height());

        for (QHeaderView* header : {t->horizontalHeader(), rowHeaders}) {
            QCOMPARE(header->sectionResizeMode(0), QHeaderView::Fixed);
            QVERIFY(!header->sectionsMovable());
        }
        QCOMPARE(t->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(!t->tabKeyNavigation());
    }

    void stepTableRefusesTypingAndSelectsByKeys()
    {
        emk::PuzzleWindow* f = opened(5);
        emk::StepTable* t = table(5);
        QTest::mouseClick(control(5, "Button6"), Qt::LeftButton); // С->B writes column 2
        QCOMPARE(t->text(2, 2), QStringLiteral("8"));
        const QRect cell = t->visualItemRect(t->item(1, 1));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(t->currentRow(), 1);
        QCOMPARE(t->currentColumn(), 1);
        for (Qt::Key key :
             {Qt::Key_5, Qt::Key_F2, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete})
            QTest::keyClick(t, key);
        QTest::keyClicks(t, "1");
        QCOMPARE(QApplication::focusWidget(), t); // no cell editor took the keys
        QCOMPARE(t->text(2, 2), QStringLiteral("8"));
        QCOMPARE(t->currentColumn(), 1); // typing jumps to no matching cell

        QTest::keyClick(t, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(t->selectedItems().size(), 2);

        QTest::keyClick(t, Qt::Key_Tab);
        QCOMPARE(f->focusWidget(), control(5, "Button7"));
    }

    void tabOrder_data() { addWindowColumn(); }
    void tabOrder()
    {
        QFETCH(int, window);
        const QStringList expected = {"Memo1",   "Button1", "Button2",     "Button3", "Button4",
                                      "Button5", "Button6", "StringGrid1", "Button7", "Memo1"};
        QWidget* focus = control(window, "Memo1");
        for (const QString& name : expected.mid(1)) {
            do
                focus = focus->nextInFocusChain();
            while (focus->focusPolicy() == Qt::NoFocus || focus->parentWidget() != form(window));
            QCOMPARE(focus->objectName(), name);
        }
    }

    // Later controls lie over earlier ones: bars over drawings, Label3 over the table's edge.
    void stackingFollowsCreationOrder_data() { addWindowColumn(); }
    void stackingFollowsCreationOrder()
    {
        QFETCH(int, window);
        QStringList expected = {"Memo1",       "Image1",  "Image2",  "Image3",  "Shape1",
                                "Shape2",      "Label1",  "Label2",  "Button1", "Button2",
                                "Button3",     "Button4", "Button5", "Button6", "Image4",
                                "StringGrid1", "Button7", "Label3"};
        if (emk::puzzleForWindow(window).family == emk::Family::ThreeVessel)
            expected << "Shape3"
                     << "Label4";
        if (window == 3)
            expected << "Image5";
        QStringList actual;
        for (QObject* child : form(window)->children())
            if (child->isWidgetType())
                actual << child->objectName();
        QCOMPARE(actual, expected);
    }

    void picturesDecodedOnFirstShow_data() { addWindowColumn(); }
    void picturesDecodedOnFirstShow()
    {
        QFETCH(int, window);
        emk::Program fresh; // nothing of it shown yet
        const QList<emk::PictureBox*> boxes =
            fresh.puzzleWindow(window)->findChildren<emk::PictureBox*>();
        QCOMPARE(boxes.size(), window == 3 ? 5 : 4);
        for (emk::PictureBox* box : boxes)
            QVERIFY(!box->isLoaded());
        fresh.puzzleWindow(window)->show();
        for (emk::PictureBox* box : boxes) {
            QVERIFY(box->isLoaded());
            // Stretched to its box, or, where the picture is not built in, an empty box.
            if (QFile::exists(box->resource()))
                QCOMPARE(box->pixmap().size(), box->size());
            else
                QVERIFY(box->pixmap().isNull());
        }
        fresh.puzzleWindow(window)->hide();
    }
};

QTEST_MAIN(TestPuzzleWindow)
#include "test_puzzle_window.moc"
