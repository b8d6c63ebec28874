// The eight puzzle windows: every control where the pupil can use it, texts that fit, bars on
// their vessels, the step table, and a long play checked against an independent expectation.
#include "arial_metrics.h"
#include "engine/solver.h"
#include "game_fixture.h"
#include "layout/puzzle_layout.h"
#include "ui/main_menu_window.h"
#include "ui/memo_box.h"
#include "ui/names.h"
#include "ui/picture_loading.h"
#include "ui/program.h"
#include "ui/puzzle_window.h"
#include "ui/step_table.h"
#include "widget_fixture.h"

#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>

#include <random>

using fixture::text;
using ui::cellText;
using ui::child;

namespace {

// Which picture box a vessel stands on: Image1 for A, Image3 for B, Image2 for C.
const char* const kDrawingBox[] = {"Image1", "Image3", "Image2"};

QRect barOf(const QWidget* window, int vessel)
{
    const QWidget* bar = child(window, emk::names::numbered("Shape", vessel + 1));
    return bar->isHidden() ? QRect() : bar->geometry();
}

// A bar stands inside its drawing's white inside, below the rim, and the row it stands on, the
// first below it, lies on the drawing's bottom band, all as the drawing is stretched into its
// box.
void checkBarOnItsDrawing(const QWidget* window, int vessel, const emk::VesselDrawing& drawing)
{
    namespace d = emk::vessel_drawing;
    const QRect bar = child(window, emk::names::numbered("Shape", vessel + 1))->geometry();
    const QRect box = child(window, kDrawingBox[vessel])->geometry();
    const double sx = box.width() / double(d::kWidth);
    const double sy = box.height() / double(emk::pictures::picture(drawing.picture).height);
    QVERIFY(bar.left() >= box.left() + d::kInsideLeft * sx - 1);
    QVERIFY(bar.right() + 1 <= box.left() + d::kInsideEnd * sx + 1);
    QVERIFY(bar.top() >= box.top() + (d::kRimTop + d::kStroke) * sy);
    const double middleOfBottomLine = bar.bottom() + 1.5;
    QVERIFY2(
        middleOfBottomLine >= box.top() + drawing.bottomBand * sy &&
            middleOfBottomLine <= box.top() + (drawing.bottomBand + d::kStroke) * sy,
        qPrintable(QStringLiteral("vessel %1 stands on row %2").arg(vessel).arg(bar.bottom() + 1)));
}

// The pairs of controls the design lays one over another: each bar over its drawing, and the
// message line over the step table's top edge where the table stands higher.
bool overlapIsDesigned(const QString& a, const QString& b)
{
    static const QSet<QString> designed = {"Shape1/Image1", "Shape2/Image3", "Shape3/Image2",
                                           "Label3/StringGrid1"};
    return designed.contains(a + '/' + b) || designed.contains(b + '/' + a);
}

QString buttonList(const QStringList& actions)
{
    return actions.join(QLatin1Char(' '));
}

} // namespace

class TestPuzzleWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<emk::Program> m_program;

    // Once opened: a window is built at its first opening.
    static emk::PuzzleWindow* window(int index)
    {
        return qobject_cast<emk::PuzzleWindow*>(ui::topLevel(emk::names::puzzleForm(index)));
    }
    emk::StepTable* table(int index) const
    {
        return child<emk::StepTable>(window(index), "StringGrid1");
    }
    QPushButton* button(int index, int n) const
    {
        return child<QPushButton>(window(index), emk::names::numbered("Button", n));
    }
    // Opened from its main-menu button, as the pupil first sees it.
    emk::PuzzleWindow* opened(int index)
    {
        QTest::mouseClick(child(m_program->mainMenu(), emk::names::menuButton(index)),
                          Qt::LeftButton);
        emk::PuzzleWindow* w = window(index);
        [&] { QVERIFY(w && QTest::qWaitForWindowExposed(w)); }();
        return w;
    }
    static void addPuzzleColumn()
    {
        QTest::addColumn<int>("index");
        for (int index = 0; index < emk::kPuzzleCount; ++index)
            QTest::newRow(qPrintable(emk::names::puzzleForm(index))) << index;
    }

private slots:
    void init()
    {
        ui::failOnMissingPictures();
        m_program = std::make_unique<emk::Program>();
        m_program->mainMenu()->show();
    }
    void cleanup() { m_program.reset(); }

    void controlsInsideTheWindow_data() { addPuzzleColumn(); }
    void controlsInsideTheWindow()
    {
        QFETCH(int, index);
        emk::PuzzleWindow* w = opened(index);
        QCOMPARE(w->objectName(), emk::names::puzzleForm(index));
        QCOMPARE(w->windowTitle(), text(fixture::puzzle(index).caption));
        QVERIFY(w->windowFlags() & Qt::WindowMaximizeButtonHint);
        const QList<QWidget*> controls = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls)
            QVERIFY2(w->rect().contains(control->geometry()), qPrintable(control->objectName()));
        for (int a = 0; a < controls.size(); ++a)
            for (int b = a + 1; b < controls.size(); ++b) {
                const QString first = controls[a]->objectName(), second = controls[b]->objectName();
                if (controls[a]->isVisible() && controls[b]->isVisible() &&
                    controls[a]->geometry().intersects(controls[b]->geometry()))
                    QVERIFY2(overlapIsDesigned(first, second),
                             qPrintable(first + QStringLiteral(" over ") + second));
            }
    }

    // After a restart, and after every move of the shortest solution, each bar stands on its
    // drawing.
    void barsStandOnTheirDrawings_data() { addPuzzleColumn(); }
    void barsStandOnTheirDrawings()
    {
        QFETCH(int, index);
        const emk::PuzzleLayout& layout = emk::puzzleLayout(index);
        const emk::Puzzle& puzzle = fixture::puzzle(index);
        auto checkAll = [&](const QWidget* w) {
            for (int v = 0; v < emk::vesselCount(puzzle); ++v)
                if (!barOf(w, v).isEmpty())
                    checkBarOnItsDrawing(w, v, *layout.vessels[std::size_t(v)].drawing);
        };
        QWidget* w = opened(index);
        checkAll(w);
        const std::vector<int> solution = emk::shortestSolution(puzzle).value();
        for (int pour : solution) {
            QTest::mouseClick(button(index, pour), Qt::LeftButton);
            checkAll(w);
        }
        QCOMPARE(child(w, "Shape3") != nullptr, puzzle.family == emk::Family::ThreeVessel);
    }

    // Three columns of two: out of A, out of B, into A and B; "Заново" level with the middle
    // between the two rows, right of them.
    void pourButtonsInThreeColumnsOfTwo_data() { addPuzzleColumn(); }
    void pourButtonsInThreeColumnsOfTwo()
    {
        QFETCH(int, index);
        opened(index);
        QList<QRect> pours;
        for (int n = 1; n <= emk::kPourButtons; ++n)
            pours << button(index, n)->geometry();
        for (int column = 0; column < 3; ++column) {
            const QRect top = pours[2 * column], bottom = pours[2 * column + 1];
            QCOMPARE(top.top(), pours[0].top());
            QCOMPARE(bottom.top(), pours[1].top());
            QVERIFY(bottom.top() > top.bottom());
            QVERIFY(top.left() <= bottom.right() && bottom.left() <= top.right());
            if (column > 0)
                QVERIFY(top.left() > pours[2 * column - 2].right() &&
                        bottom.left() > pours[2 * column - 1].right());
        }
        const QRect restart = button(index, 7)->geometry();
        QCOMPARE(2 * restart.center().y() + 1, pours[0].center().y() + pours[1].center().y() + 1);
        for (const QRect& pour : pours)
            QVERIFY(restart.left() > pour.right());
    }

    void textsAndFonts_data() { addPuzzleColumn(); }
    void textsAndFonts()
    {
        QFETCH(int, index);
        QWidget* w = opened(index);
        const emk::Puzzle& puzzle = fixture::puzzle(index);
        const bool three = puzzle.family == emk::Family::ThreeVessel;
        QCOMPARE(w->palette().color(QPalette::Window), QColor(255, 255, 225));

        QStringList letters = {"Label1", "Label2"};
        QStringList texts = {"A", "B"};
        if (three) {
            letters << "Label4";
            texts << QStringLiteral("\u0421"); // Cyrillic Es, not the Latin C
        }
        for (int i = 0; i < letters.size(); ++i) {
            auto* letter = child<QLabel>(w, letters[i]);
            QCOMPARE(letter->text(), texts[i]);
            QVERIFY2(emk::test::drawsInArialMetrics(letter->font()),
                     qPrintable(letter->font().family()));
            QCOMPARE(letter->font().pixelSize(), 16);
            QVERIFY(letter->font().bold());
            QCOMPARE(letter->palette().color(QPalette::WindowText), QColor(128, 0, 0));
            QCOMPARE(letter->height(), 20);
            QCOMPARE(letter->width(), letter->sizeHint().width());
            // Under its own vessel.
            const QRect drawing = child(w, kDrawingBox[i])->geometry();
            QVERIFY(letter->x() > drawing.left() && letter->geometry().right() < drawing.right());
            QVERIFY(letter->y() >= drawing.bottom());
        }

        auto* message = child<QLabel>(w, "Label3");
        QVERIFY(message->font().bold());
        QCOMPARE(message->font().pixelSize(), 16);
        QCOMPARE(message->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QCOMPARE(message->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(message->fontMetrics().horizontalAdvance(text(emk::kCompletionMessage)) <=
                message->width());

        QCOMPARE(button(index, 7)->text(), QStringLiteral("Заново"));
        for (int n = 1; n <= 7; ++n) {
            QPushButton* b = button(index, n);
            if (n <= emk::kPourButtons)
                QCOMPARE(b->text(), text(emk::pourCaption(puzzle, n)));
            QCOMPARE(b->font().pixelSize(), 16);
            QVERIFY(!b->font().bold());
            QVERIFY2(ui::captionFits(b), qPrintable(b->text()));
        }
    }

    // Stories are shown at 16 px, one stored line per box line, all inside the box; where a
    // story cannot fit at 16 px its font steps down only as far as it must.
    void everyStoryFitsItsBox_data() { addPuzzleColumn(); }
    void everyStoryFitsItsBox()
    {
        QFETCH(int, index);
        const emk::Puzzle& puzzle = fixture::puzzle(index);
        opened(index);
        auto* memo = child<emk::MemoBox>(window(index), "Memo1");
        QCOMPARE(memo->document()->blockCount(), static_cast<int>(puzzle.story.size()));
        int line = 0;
        for (QTextBlock block = memo->document()->begin(); block.isValid();
             block = block.next(), ++line)
            QCOMPARE(block.text(), text(puzzle.story[std::size_t(line)]));
        QVERIFY(ui::linesFit(memo));
        QVERIFY(memo->verticalScrollBar()->maximum() == 0);
        const int pixels = memo->font().pixelSize();
        QVERIFY(pixels <= 16 && pixels >= 14);
        QVERIFY2(emk::test::drawsInArialMetrics(memo->font()), qPrintable(memo->font().family()));
        if (pixels < 16) {
            const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
            memo->showLines(lines, pixels + 1);
            const bool largerFits = ui::linesFit(memo);
            memo->showLines(lines, pixels);
            QVERIFY(!largerFits);
        }
        QCOMPARE(memo->frameWidth(), 1);
    }

    void storyRefusesEditsButCopies()
    {
        auto* memo = child<emk::MemoBox>(opened(fixture::Heroes), "Memo1");
        const QString story = memo->toPlainText();
        QVERIFY(memo->isReadOnly());
        memo->setFocus();
        QTest::keyClicks(memo, "abc");
        for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return})
            QTest::keyClick(memo, key);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(memo->toPlainText(), story);
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), story);
    }

    void stepTable_data() { addPuzzleColumn(); }
    void stepTable()
    {
        QFETCH(int, index);
        const emk::Puzzle& puzzle = fixture::puzzle(index);
        opened(index);
        emk::StepTable* t = table(index);
        QCOMPARE(t->columnCount(), emk::kStepColumns); // besides the row headers
        QCOMPARE(t->rowCount(), emk::vesselCount(puzzle));
        QCOMPARE(cellText(t, 0, 0), QString());
        int stepsWidth = 0;
        for (int c = 1; c <= emk::kStepColumns; ++c) {
            QCOMPARE(cellText(t, c, 0), QString::number(c));
            const int width = t->horizontalHeader()->sectionSize(c - 1);
            QVERIFY(t->horizontalHeader()->fontMetrics().horizontalAdvance(QString::number(c)) <
                    width);
            stepsWidth += width;
        }
        // About twelve steps show at a time; the rest are reached by scrolling.
        QVERIFY(stepsWidth > t->viewport()->width());
        QVERIFY(t->horizontalScrollBar()->isVisible());
        QVERIFY(!t->verticalScrollBar()->isVisible());

        QHeaderView* rowHeaders = t->verticalHeader();
        for (int r = 1; r <= t->rowCount(); ++r) {
            const QString header = text(emk::rowHeader(puzzle, r - 1));
            QCOMPARE(cellText(t, 0, r), header);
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
        QVERIFY(t->rowHeight(0) >= t->fontMetrics().height());

        // Every row and the scroll bar inside the designed height.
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
        emk::PuzzleWindow* w = opened(fixture::Fence);
        emk::StepTable* t = table(fixture::Fence);
        QTest::mouseClick(button(fixture::Fence, 6), Qt::LeftButton); // С->B writes column 2
        QCOMPARE(cellText(t, 2, 2), QStringLiteral("8"));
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
        QCOMPARE(cellText(t, 2, 2), QStringLiteral("8"));
        QCOMPARE(t->currentColumn(), 1); // typing jumps to no matching cell

        QTest::keyClick(t, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(t->selectedItems().size(), 2);

        QTest::keyClick(t, Qt::Key_Tab);
        QCOMPARE(w->focusWidget(), button(fixture::Fence, 7));
    }

    void tabOrder_data() { addPuzzleColumn(); }
    void tabOrder()
    {
        QFETCH(int, index);
        const QStringList expected = {"Memo1",   "Button1", "Button2",     "Button3", "Button4",
                                      "Button5", "Button6", "StringGrid1", "Button7", "Memo1"};
        opened(index);
        QWidget* focus = child(window(index), "Memo1");
        for (const QString& name : expected.mid(1)) {
            do
                focus = focus->nextInFocusChain();
            while (focus->focusPolicy() == Qt::NoFocus || focus->parentWidget() != window(index));
            QCOMPARE(focus->objectName(), name);
        }
    }

    // Later controls lie over earlier ones: bars over drawings, Label3 over the table's edge.
    void stackingFollowsCreationOrder_data() { addPuzzleColumn(); }
    void stackingFollowsCreationOrder()
    {
        QFETCH(int, index);
        QStringList expected = {"Memo1",       "Image1",  "Image2",  "Image3",  "Shape1",
                                "Shape2",      "Label1",  "Label2",  "Button1", "Button2",
                                "Button3",     "Button4", "Button5", "Button6", "Image4",
                                "StringGrid1", "Button7", "Label3"};
        if (fixture::puzzle(index).family == emk::Family::ThreeVessel)
            expected << "Shape3"
                     << "Label4";
        if (emk::puzzleLayout(index).secondStory)
            expected << "Image5";
        opened(index);
        QStringList actual;
        for (QObject* c : window(index)->children())
            if (c->isWidgetType())
                actual << c->objectName();
        QCOMPARE(actual, expected);
    }

    // Each picture box shows its built-in picture stretched over the whole box.
    void picturesFillTheirBoxes_data() { addPuzzleColumn(); }
    void picturesFillTheirBoxes()
    {
        QFETCH(int, index);
        const emk::PuzzleLayout& layout = emk::puzzleLayout(index);
        QList<QPair<QString, emk::pictures::Id>> boxes = {
            {"Image1", layout.vessels[emk::VesselA].drawing->picture},
            {"Image3", layout.vessels[emk::VesselB].drawing->picture},
            {"Image2", layout.supply ? layout.supply->picture
                                     : layout.vessels[emk::VesselC].drawing->picture},
            {"Image4", layout.story.picture}};
        if (layout.secondStory)
            boxes.append({"Image5", layout.secondStory->picture});
        QWidget* w = opened(index);
        for (const auto& [name, picture] : boxes) {
            QWidget* box = child(w, name);
            // Above 100 % the copy at twice the size, so that the picture stays sharp.
            const qreal scale = box->devicePixelRatioF();
            const QString source = emk::pictures::resourcePath(picture, scale);
            QImage expected = QImage(source)
                                  .scaled((QSizeF(box->size()) * scale).toSize(),
                                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_RGB32);
            expected.setDevicePixelRatio(1);
            QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
            shown.setDevicePixelRatio(1);
            QCOMPARE(shown, expected);
        }
    }

    // At every scale the bars keep their black outline on all four sides and the story box its
    // frame on all four, as the window draws them on the screen's pixels.
    void outlinesStayWhole_data() { addPuzzleColumn(); }
    void outlinesStayWhole()
    {
        QFETCH(int, index);
        QWidget* w = opened(index);
        const std::vector<int> solution = emk::shortestSolution(fixture::puzzle(index)).value();
        for (int n : solution)
            QTest::mouseClick(button(index, n), Qt::LeftButton);
        const QImage shown = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal scale = shown.devicePixelRatio();
        // The device pixels of a control's edges, one line of them per side.
        auto edges = [&](const QRect& r) {
            const QRect d(qRound(r.x() * scale), qRound(r.y() * scale),
                          qRound((r.x() + r.width()) * scale) - qRound(r.x() * scale),
                          qRound((r.y() + r.height()) * scale) - qRound(r.y() * scale));
            return QList<QPair<QPoint, QPoint>>{{d.topLeft(), d.bottomLeft()},
                                                {d.topRight(), d.bottomRight()},
                                                {d.topLeft(), d.topRight()},
                                                {d.bottomLeft(), d.bottomRight()}};
        };
        auto lineHas = [&](QPoint from, QPoint to, auto isOutline) {
            // The line itself or its neighbour inwards: rounding may put the edge on either.
            const QPoint step = from.x() == to.x() ? QPoint(0, 1) : QPoint(1, 0);
            const QPoint inward = from.x() == to.x() ? QPoint(1, 0) : QPoint(0, 1);
            int hits = 0, length = 0;
            for (QPoint p = from + step; p != to; p += step, ++length)
                hits += isOutline(shown.pixel(p)) || isOutline(shown.pixel(p + inward)) ||
                        isOutline(shown.pixel(p - inward));
            return hits >= length - 1;
        };
        for (int v = 0; v < emk::vesselCount(fixture::puzzle(index)); ++v) {
            const QRect bar = barOf(w, v);
            if (bar.height() < 4)
                continue;
            for (const auto& [from, to] : edges(bar))
                QVERIFY2(lineHas(from, to, [](QRgb c) { return c == qRgb(0, 0, 0); }),
                         qPrintable(QStringLiteral("bar %1").arg(v)));
        }
        const QColor inside = child(w, "Memo1")->palette().color(QPalette::Base);
        const QColor around = w->palette().color(QPalette::Window);
        for (const auto& [from, to] : edges(child(w, "Memo1")->geometry()))
            QVERIFY2(lineHas(from, to,
                             [&](QRgb c) { return QColor(c) != inside && QColor(c) != around; }),
                     "story box frame");
    }

    // Without the built-in pictures the program says so, once for each picture it misses.
    void missingPictureIsReported()
    {
        m_program.reset();
        Q_CLEANUP_RESOURCE(pictures);
        // At a scale above 100 % the program asks for the copies at twice the size.
        for (const char* file : {"vessel_short", "vessel_middle", "supply_barrel", "story2"})
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^missing built-in picture "
                                                                   ":/pictures/%1(@2x)?\\.")
                                                        .arg(QLatin1String(file))));
        for (emk::pictures::Id icon : emk::pictures::kWindowIcons)
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QStringLiteral("missing built-in picture ") +
                                            emk::pictures::resourcePath(icon)));
        m_program = std::make_unique<emk::Program>();
        m_program->mainMenu()->show();
        opened(fixture::Honey);
        Q_INIT_RESOURCE(pictures);
    }

    // A plan that meets the goal in the last column shows all 24 columns, as the pupil wrote
    // them: filler moves that end where they started, then the shortest solution.
    void goalInTheLastColumnShowsTheWholePlan_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("filler");
        QList<int> fillAndEmptyA, roundTrip;
        for (int i = 0; i < 9; ++i)
            fillAndEmptyA << 5 << 2;
        for (int i = 0; i < 5; ++i)
            roundTrip << 5 << 1 << 4; // С->A, A->B, B->С
        QTest::newRow("two vessels") << int(fixture::Honey) << fillAndEmptyA;
        QTest::newRow("three vessels") << int(fixture::Milk) << roundTrip + QList<int>{5, 2};
    }
    void goalInTheLastColumnShowsTheWholePlan()
    {
        QFETCH(int, index);
        QFETCH(QList<int>, filler);
        const emk::Puzzle& puzzle = fixture::puzzle(index);
        model::PourModel expected = fixture::modelOf(puzzle);
        QWidget* w = opened(index);
        const std::vector<int> solution = emk::shortestSolution(puzzle).value();
        const QList<int> plan = filler + QList<int>(solution.begin(), solution.end());
        for (int n : plan) {
            QVERIFY(!expected.solved());
            QVERIFY(expected.press(n));
            QTest::mouseClick(button(index, n), Qt::LeftButton);
        }
        QVERIFY(expected.solved());
        const QList<QStringList> columns = expected.columns();
        QVERIFY(!columns.last().first().isEmpty()); // the plan reaches the last column
        for (int c = 1; c <= emk::kStepColumns; ++c)
            for (int r = 1; r <= expected.vessels(); ++r)
                QCOMPARE(cellText(table(index), c, r), columns[c - 1][r - 1]);
        QCOMPARE(child<QLabel>(w, "Label3")->text(), text(emk::kCompletionMessage));
    }

    // A long seeded play by clicks and keys: after every action each of the 24 columns, every
    // bar, the buttons and the message agree with the expectation worked out from the texts.
    void longPlayAgreesWithTheExpectation_data() { addPuzzleColumn(); }
    void longPlayAgreesWithTheExpectation()
    {
        QFETCH(int, index);
        const emk::Puzzle& puzzle = fixture::puzzle(index);
        model::PourModel expected = fixture::modelOf(puzzle);
        // Each vessel's scale and bottom line, from the first time its bar shows.
        QList<int> pixelsPerLitre(expected.vessels(), 0), bottomLine(expected.vessels(), 0);
        QWidget* w = opened(index);
        emk::StepTable* t = table(index);
        std::mt19937 random(4242u + unsigned(index));
        QStringList actions;
        for (int step = 0; step < 600; ++step) {
            const unsigned roll = random() % 100;
            if (roll < 3) {
                actions << "restart";
                QTest::mouseClick(button(index, 7), Qt::LeftButton);
                expected.restart();
            } else {
                const int n = int(random() % emk::kPourButtons) + 1;
                QPushButton* pour = button(index, n);
                if (roll < 60) {
                    actions << QString::number(n);
                    QTest::mouseClick(pour, Qt::LeftButton);
                } else {
                    actions << QStringLiteral("space%1").arg(n);
                    pour->setFocus();
                    QTest::keyClick(pour, Qt::Key_Space);
                }
                expected.press(n); // refused, like the locked button, once solved
            }
            const QList<QStringList> columns = expected.columns();
            for (int c = 1; c <= emk::kStepColumns; ++c)
                for (int r = 1; r <= expected.vessels(); ++r)
                    if (cellText(t, c, r) != columns[c - 1][r - 1])
                        QFAIL(qPrintable(QStringLiteral("cell (%1, %2) after %3")
                                             .arg(c)
                                             .arg(r)
                                             .arg(buttonList(actions))));
            for (int v = 0; v < expected.vessels(); ++v) {
                const QRect bar = barOf(w, v);
                const int litres = expected.litres(v);
                if (litres == 0) {
                    QCOMPARE(bar.height(), 0);
                    continue;
                }
                if (pixelsPerLitre[v] == 0) {
                    QVERIFY(bar.height() > 0);
                    QCOMPARE(bar.height() % litres, 0);
                    pixelsPerLitre[v] = bar.height() / litres;
                    bottomLine[v] = bar.bottom() + 1;
                }
                QCOMPARE(bar.height(), litres * pixelsPerLitre[v]);
                QCOMPARE(bar.bottom() + 1, bottomLine[v]);
            }
            for (int n = 1; n <= emk::kPourButtons; ++n)
                QCOMPARE(button(index, n)->isEnabled(), !expected.solved());
            QCOMPARE(child<QLabel>(w, "Label3")->text(),
                     expected.solved() ? text(emk::kCompletionMessage) : QString());
            if (expected.solved() && random() % 2 == 0) {
                actions << "restart";
                QTest::mouseClick(button(index, 7), Qt::LeftButton);
                expected.restart();
            }
        }
    }
};

QTEST_MAIN(TestPuzzleWindow)
#include "test_puzzle_window.moc"
