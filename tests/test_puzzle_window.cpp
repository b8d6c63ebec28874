// The eight puzzle windows: every control where the pupil can use it, texts that fit, bars on
// their vessels, the designed overlaps, and the step table as the pupil uses it.
#include "arial_metrics.h"
#include "design_layout.h"
#include "game_fixture.h"
#include "picture_check.h"
#include "ui/main_menu_window.h"
#include "widget_fixture.h"

#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QThreadPool>

using design::addPuzzleColumn;
using fixture::text;
using ui::cellText;
using ui::child;

namespace {

int vesselsOf(int index)
{
    return int(design::puzzle(index).vessels.size());
}

// A bar stands inside its drawing's white inside, below the rim, and the row it stands on, the
// first below it, lies on the drawing's bottom band, all as the drawing is stretched into its
// box.
void checkBarOnItsDrawing(const QWidget* window, int vessel, const design::Picture& drawing)
{
    namespace d = design::beaker;
    const QRect bar = child(window, QStringLiteral("Shape%1").arg(vessel + 1))->geometry();
    const QRect box = child(window, design::drawingBoxOf(vessel))->geometry();
    const double sx = box.width() / double(d::kWidth);
    const double sy = box.height() / double(drawing.pixels.height());
    const int bottomBand = design::bottomBandOf(drawing);
    QVERIFY(bar.left() >= box.left() + d::kInsideLeft * sx - 1);
    QVERIFY(bar.right() + 1 <= box.left() + d::kRightWall * sx + 1);
    QVERIFY(bar.top() >= box.top() + (d::kRimTop + d::kStroke) * sy);
    const double middleOfBottomLine = bar.bottom() + 1.5;
    QVERIFY2(
        middleOfBottomLine >= box.top() + bottomBand * sy &&
            middleOfBottomLine <= box.top() + (bottomBand + d::kStroke) * sy,
        qPrintable(QStringLiteral("vessel %1 stands on row %2").arg(vessel).arg(bar.bottom() + 1)));
}

// The controls the design lays one over another, the upper one first: each bar over its
// vessel's drawing, and the message line over the step table's top edge where the table stands
// higher.
const QList<QPair<QString, QString>> kDesignedOverlaps = {
    {"Shape1", "Image1"}, {"Shape2", "Image3"}, {"Shape3", "Image2"}, {"Label3", "StringGrid1"}};

bool overlapIsDesigned(const QString& a, const QString& b)
{
    return kDesignedOverlaps.contains({a, b}) || kDesignedOverlaps.contains({b, a});
}

// A drag with the left button held, as the pupil drags a header's edge or the header itself.
void drag(QWidget* widget, QPoint from, QPoint to)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(widget, from + (to - from) * step / 4);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
}

} // namespace

class TestPuzzleWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<emk::Program> m_program;

private slots:
    void init() { m_program = ui::startProgram(); }
    void cleanup() { m_program.reset(); }

    void controlsInsideTheWindow_data() { addPuzzleColumn(); }
    void controlsInsideTheWindow()
    {
        QFETCH(int, index);
        QWidget* w = ui::openPuzzle(index);
        QCOMPARE(w->windowTitle(), design::puzzle(index).caption);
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

    // Every control where the design puts it, in a client area of the designed size.
    void controlsWhereDesigned_data() { addPuzzleColumn(); }
    void controlsWhereDesigned()
    {
        QFETCH(int, index);
        const design::PuzzleWindow& designed = design::puzzleWindow(index);
        const design::Family& family = design::familyOf(index);
        const QWidget* w = ui::openPuzzle(index);
        QCOMPARE(w->size(), designed.clientSize);
        QCOMPARE(child(w, "Memo1")->geometry(), QRect(design::kMemoAt, designed.memoSize));
        for (const design::PictureBox& box : designed.pictures)
            QCOMPARE(child(w, box.name)->geometry(), box.box);
        for (int v = 0; v < vesselsOf(index); ++v) {
            const QWidget* bar = child(w, QStringLiteral("Shape%1").arg(v + 1));
            QCOMPARE(bar->x(), family.barLefts[v]);
            QCOMPARE(bar->width(), design::kBarWidth);
            const QWidget* letter = child(w, QStringLiteral("Label%1").arg(v == 2 ? 4 : v + 1));
            QCOMPARE(letter->pos(), QPoint(family.letterLefts[v], design::kLetterTop));
        }
        for (int n = 1; n <= design::kPourButtons; ++n) {
            const design::Span span = (*designed.pourButtons)[n - 1];
            const int top = n % 2 ? design::kPourTopRow : design::kPourBottomRow;
            QCOMPARE(ui::pourButton(w, n)->geometry(),
                     QRect(span.left, top, span.width, design::kPourHeight));
        }
        QCOMPARE(ui::pourButton(w, 7)->geometry(), design::kRestartButton);
        QCOMPARE(child(w, "Label3")->geometry(), design::kMessageLine);
        const QTableView* table = ui::stepTable(w);
        QCOMPARE(table->geometry(),
                 QRect(design::kGridLeft, designed.gridTop, design::kGridWidth, family.gridHeight));
        QList<int> widths;
        for (int column = 0; column < design::kStepColumns; ++column)
            widths << table->horizontalHeader()->sectionSize(column);
        QCOMPARE(widths, design::kStepColumnWidths);
        QCOMPARE(table->verticalHeader()->width(), family.rowHeaderWidth);
    }

    // After a restart, and after every move of the shortest solution, each bar stands on its
    // drawing.
    void barsStandOnTheirDrawings_data() { addPuzzleColumn(); }
    void barsStandOnTheirDrawings()
    {
        QFETCH(int, index);
        auto checkAll = [&](const QWidget* w) {
            for (int v = 0; v < vesselsOf(index); ++v)
                if (!ui::levelBar(w, v).isEmpty())
                    checkBarOnItsDrawing(
                        w, v, *design::pictureBox(index, design::drawingBoxOf(v)).picture);
        };
        QWidget* w = ui::openPuzzle(index);
        checkAll(w);
        for (int pour : design::solution(index)) {
            QTest::mouseClick(ui::pourButton(w, pour), Qt::LeftButton);
            checkAll(w);
        }
        QCOMPARE(child(w, "Shape3") != nullptr, vesselsOf(index) == 3);
    }

    // Three columns of two: out of A, out of B, into A and B; "Заново" level with the middle
    // between the two rows, right of them.
    void pourButtonsInThreeColumnsOfTwo_data() { addPuzzleColumn(); }
    void pourButtonsInThreeColumnsOfTwo()
    {
        QFETCH(int, index);
        const QWidget* w = ui::openPuzzle(index);
        QList<QRect> pours;
        for (int n = 1; n <= design::kPourButtons; ++n)
            pours << ui::pourButton(w, n)->geometry();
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
        const QRect restart = ui::pourButton(w, 7)->geometry();
        QCOMPARE(2 * restart.center().y() + 1, pours[0].center().y() + pours[1].center().y() + 1);
        for (const QRect& pour : pours)
            QVERIFY(restart.left() > pour.right());
    }

    void textsAndFonts_data() { addPuzzleColumn(); }
    void textsAndFonts()
    {
        QFETCH(int, index);
        QWidget* w = ui::openPuzzle(index);
        const bool three = vesselsOf(index) == 3;
        QCOMPARE(w->palette().color(QPalette::Window), design::kBackground);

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
            QCOMPARE(letter->palette().color(QPalette::WindowText), design::kLetterRed);
            QCOMPARE(letter->height(), 20);
            QCOMPARE(letter->width(), letter->sizeHint().width());
            // Under its own vessel.
            const QRect drawing = child(w, design::drawingBoxOf(i))->geometry();
            QVERIFY(letter->x() > drawing.left() && letter->geometry().right() < drawing.right());
            QVERIFY(letter->y() >= drawing.bottom());
        }

        auto* message = child<QLabel>(w, "Label3");
        QVERIFY(message->font().bold());
        QCOMPARE(message->font().pixelSize(), 16);
        QCOMPARE(message->palette().color(QPalette::WindowText), design::kGreen);
        QCOMPARE(message->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(message->fontMetrics().horizontalAdvance(design::kCompletionMessage) <=
                message->width());

        QCOMPARE(ui::pourButton(w, 7)->text(), QStringLiteral("Заново"));
        for (int n = 1; n <= 7; ++n) {
            QPushButton* b = ui::pourButton(w, n);
            if (n <= design::kPourButtons)
                QCOMPARE(b->text(), design::puzzle(index).pourCaptions[n - 1]);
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
        const QStringList& story = design::puzzle(index).story;
        auto* memo = child<QTextEdit>(ui::openPuzzle(index), "Memo1");
        QStringList shown;
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
            shown << block.text();
        QCOMPARE(shown, story);
        QVERIFY(ui::linesFit(memo));
        QVERIFY(memo->verticalScrollBar()->maximum() == 0);
        const int pixels = memo->font().pixelSize();
        QVERIFY(pixels <= 16 && pixels >= 14);
        QVERIFY2(emk::test::drawsInArialMetrics(memo->font()), qPrintable(memo->font().family()));
        QVERIFY(ui::linesWouldFit(memo, pixels));
        if (pixels < 16)
            QVERIFY(!ui::linesWouldFit(memo, pixels + 1));
        QCOMPARE(memo->frameWidth(), 1);
    }

    void storyRefusesEditsButCopies()
    {
        auto* memo = child<QTextEdit>(ui::openPuzzle(fixture::Heroes), "Memo1");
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

    // The pupil reads the step numbers and the design's row headers whole, sees every vessel
    // row at once with no vertical scrolling, scrolls sideways to step 24, and can neither
    // resize nor move a column or a row by dragging its header.
    void stepTableAsThePupilUsesIt_data() { addPuzzleColumn(); }
    void stepTableAsThePupilUsesIt()
    {
        QFETCH(int, index);
        const design::Puzzle& puzzle = design::puzzle(index);
        QTableView* t = ui::stepTable(ui::openPuzzle(index));
        QHeaderView* steps = t->horizontalHeader();
        QHeaderView* rowHeaders = t->verticalHeader();
        QCOMPARE(t->model()->columnCount(), design::kStepColumns);
        QCOMPARE(t->model()->rowCount(), int(puzzle.vessels.size()));
        QCOMPARE(cellText(t, 0, 0), QString());
        for (int c = 1; c <= design::kStepColumns; ++c) {
            QCOMPARE(cellText(t, c, 0), QString::number(c));
            QVERIFY(steps->fontMetrics().horizontalAdvance(QString::number(c)) <
                    steps->sectionSize(c - 1));
        }
        for (int r = 1; r <= t->model()->rowCount(); ++r) {
            const QString header = puzzle.vessels[r - 1].rowHeader;
            QCOMPARE(cellText(t, 0, r), header);
            QStyleOptionHeader option;
            option.initFrom(rowHeaders);
            option.rect = QRect(0, 0, rowHeaders->width(), rowHeaders->sectionSize(r - 1));
            const QRect room =
                rowHeaders->style()->subElementRect(QStyle::SE_HeaderLabel, &option, rowHeaders);
            QVERIFY2(rowHeaders->fontMetrics().horizontalAdvance(header) <= room.width(),
                     qPrintable(header));
            QVERIFY(t->viewport()->rect().contains(t->visualRect(t->model()->index(r - 1, 0))));
            QVERIFY(t->rowHeight(r - 1) >= t->fontMetrics().height());
        }
        QCOMPARE(t->verticalScrollBar()->maximum(), 0);
        QCOMPARE(steps->font().pixelSize(), 16);
        QCOMPARE(t->font().pixelSize(), 16);

        // About twelve steps show at a time; the scroll bar brings the last one into view.
        const QModelIndex last = t->model()->index(0, design::kStepColumns - 1);
        QVERIFY(!t->viewport()->rect().contains(t->visualRect(last)));
        QVERIFY(t->horizontalScrollBar()->isVisible());
        t->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        QVERIFY(t->viewport()->rect().contains(t->visualRect(last)));
        t->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);

        // Dragging any edge between two headers, or a header onto another, changes nothing.
        auto layoutOf = [](const QHeaderView* header) {
            QList<int> sections;
            for (int i = 0; i < header->count(); ++i)
                sections << header->sectionSize(i) << header->visualIndex(i);
            return sections;
        };
        const QList<int> columnsBefore = layoutOf(steps), rowsBefore = layoutOf(rowHeaders);
        const int acrossSteps = steps->height() / 2, acrossRows = rowHeaders->width() / 2;
        auto stepEdge = [&](int section) {
            return steps->sectionViewportPosition(section) + steps->sectionSize(section) - 1;
        };
        for (int section = 0; stepEdge(section) < steps->viewport()->width(); ++section)
            drag(steps->viewport(), {stepEdge(section), acrossSteps},
                 {stepEdge(section) + 30, acrossSteps});
        for (int section = 0; section < rowHeaders->count(); ++section) {
            const int edge =
                rowHeaders->sectionViewportPosition(section) + rowHeaders->sectionSize(section) - 1;
            drag(rowHeaders->viewport(), {acrossRows, edge}, {acrossRows, edge + 20});
        }
        drag(steps->viewport(), {stepEdge(1) - 8, acrossSteps}, {stepEdge(4) - 8, acrossSteps});
        drag(rowHeaders->viewport(), {acrossRows, rowHeaders->sectionViewportPosition(0) + 8},
             {acrossRows, rowHeaders->sectionViewportPosition(1) + 8});
        QCOMPARE(layoutOf(steps), columnsBefore);
        QCOMPARE(layoutOf(rowHeaders), rowsBefore);
    }

    void stepTableRefusesTypingAndSelectsByKeys()
    {
        QWidget* w = ui::openPuzzle(fixture::Fence);
        QTableView* t = ui::stepTable(w);
        QTest::mouseClick(ui::pourButton(w, 6), Qt::LeftButton); // С->B writes column 2
        QCOMPARE(cellText(t, 2, 2), QStringLiteral("8"));
        const QRect cell = t->visualRect(t->model()->index(1, 1));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(t->currentIndex().row(), 1);
        QCOMPARE(t->currentIndex().column(), 1);
        for (Qt::Key key :
             {Qt::Key_5, Qt::Key_F2, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete})
            QTest::keyClick(t, key);
        QTest::keyClicks(t, "1");
        QCOMPARE(QApplication::focusWidget(), t); // no cell editor took the keys
        QCOMPARE(cellText(t, 2, 2), QStringLiteral("8"));
        QCOMPARE(t->currentIndex().column(), 1); // typing jumps to no matching cell

        QTest::keyClick(t, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(t->selectionModel()->selectedIndexes().size(), 2);

        QTest::keyClick(t, Qt::Key_Tab);
        QCOMPARE(w->focusWidget(), ui::pourButton(w, 7));
    }

    // The table is told of exactly what changed, so that it and a screen reader update that
    // alone: a pour, the one column it wrote; a refused pour, nothing; "Заново", everything,
    // announced while the model still holds the plan it is about to drop.
    void stepTableToldOfEachChange_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("pour");
        QTest::addColumn<int>("writtenColumn");
        // A two-vessel puzzle's first move writes column 1: barrel into B, then B is full.
        QTest::newRow("Form2") << 0 << 6 << 1;
        // A three-vessel puzzle's first move writes column 2: С into A, then A is full.
        QTest::newRow("Form4") << 2 << 5 << 2;
    }
    void stepTableToldOfEachChange()
    {
        QFETCH(int, index);
        QFETCH(int, pour);
        QFETCH(int, writtenColumn);
        QWidget* w = ui::openPuzzle(index);
        const QAbstractItemModel* model = ui::stepTable(w)->model();
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);

        QTest::mouseClick(ui::pourButton(w, pour), Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        const auto topLeft = changed.first().at(0).value<QModelIndex>();
        const auto bottomRight = changed.first().at(1).value<QModelIndex>();
        QCOMPARE(topLeft.column(), writtenColumn - 1);
        QCOMPARE(bottomRight.column(), writtenColumn - 1);
        QCOMPARE(topLeft.row(), 0);
        QCOMPARE(bottomRight.row(), model->rowCount() - 1);
        QCOMPARE(reset.count(), 0);

        QTest::mouseClick(ui::pourButton(w, pour), Qt::LeftButton); // refused: the target is full
        QCOMPARE(changed.count(), 1);
        QCOMPARE(reset.count(), 0);

        auto writtenCells = [&] {
            QStringList cells;
            for (int row = 1; row <= model->rowCount(); ++row)
                cells << cellText(ui::stepTable(w), writtenColumn, row);
            return cells;
        };
        const QStringList plan = writtenCells();
        QVERIFY(!plan.contains(QString()));
        QStringList planWhenAnnounced;
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this,
                [&] { planWhenAnnounced = writtenCells(); });
        QTest::mouseClick(ui::pourButton(w, 7), Qt::LeftButton);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(planWhenAnnounced, plan);
    }

    void tabOrder_data() { addPuzzleColumn(); }
    void tabOrder()
    {
        QFETCH(int, index);
        const QStringList expected = {"Memo1",   "Button1", "Button2",     "Button3", "Button4",
                                      "Button5", "Button6", "StringGrid1", "Button7", "Memo1"};
        const QWidget* w = ui::openPuzzle(index);
        QWidget* focus = child(w, "Memo1");
        for (const QString& name : expected.mid(1)) {
            do
                focus = focus->nextInFocusChain();
            while (focus->focusPolicy() == Qt::NoFocus || focus->parentWidget() != w);
            QCOMPARE(focus->objectName(), name);
        }
    }

    // Where the design lays one control over another, the upper one is what the pupil sees and
    // clicks there: every bar, in its own colour, over its vessel's drawing; the message line
    // over the step table's edge.
    void designedOverlapsLieOnTop_data() { addPuzzleColumn(); }
    void designedOverlapsLieOnTop()
    {
        QFETCH(int, index);
        QWidget* w = ui::openPuzzle(index);
        const std::optional<QList<int>> everyVesselHolds =
            design::shortestPlay(design::oracleOf(index), [](const design::RulesOracle& o) {
                for (int v = 0; v < o.vessels(); ++v)
                    if (o.litres(v) == 0)
                        return false;
                return true;
            });
        QVERIFY(everyVesselHolds.has_value());
        for (int n : *everyVesselHolds)
            QTest::mouseClick(ui::pourButton(w, n), Qt::LeftButton);
        const QImage shown = w->grab().toImage();
        const qreal scale = shown.devicePixelRatio();
        int overlaps = 0;
        for (const auto& [upper, lower] : kDesignedOverlaps) {
            QWidget* top = child(w, upper);
            QWidget* under = child(w, lower);
            if (!top || !under || !top->isVisible())
                continue;
            const QRect both = top->geometry() & under->geometry();
            if (both.isEmpty())
                continue;
            ++overlaps;
            QVERIFY2(w->childAt(both.center()) == top, qPrintable(upper + " under " + lower));
            if (upper.startsWith(QLatin1String("Shape")))
                QVERIFY2(shown.pixel((QPointF(both.center()) * scale).toPoint()) ==
                             design::kBarFill.rgb(),
                         qPrintable(upper + " hidden by " + lower));
        }
        QVERIFY(overlaps >= int(design::puzzle(index).vessels.size()));
    }

    // Each picture box shows its built-in picture stretched over the whole box.
    void picturesFillTheirBoxes_data() { addPuzzleColumn(); }
    void picturesFillTheirBoxes()
    {
        QFETCH(int, index);
        QWidget* w = ui::openPuzzle(index);
        for (const design::PictureBox& box : design::puzzleWindow(index).pictures) {
            ui::checkShows(child(w, box.name), *box.picture);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(child(w, "Image5") != nullptr, design::puzzleWindow(index).pictures.size() == 5);
    }

    // At every scale the bars keep their black outline on all four sides and the story box its
    // frame on all four, as the window draws them on the screen's pixels.
    void outlinesStayWhole_data() { addPuzzleColumn(); }
    void outlinesStayWhole()
    {
        QFETCH(int, index);
        QWidget* w = ui::openPuzzle(index);
        for (int n : design::solution(index))
            QTest::mouseClick(ui::pourButton(w, n), Qt::LeftButton);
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
        for (int v = 0; v < vesselsOf(index); ++v) {
            const QRect bar = ui::levelBar(w, v);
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
        // The icon decodes on Qt's pool, and a program takes it in its event loop: the last
        // program's icon comes in before the pictures go, this one's before they are back.
        const auto iconTaken = [] {
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
        };
        m_program.reset();
        iconTaken();
        Q_CLEANUP_RESOURCE(pictures);
        // At a scale above 100 % the program asks for the copies at twice the size.
        for (const char* file : {"vessel_short", "vessel_middle", "supply_barrel", "story2"})
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^missing built-in picture "
                                                                   ":/pictures/%1(@2x)?\\.")
                                                        .arg(QLatin1String(file))));
        for (int size : design::kWindowIconSizes)
            QTest::ignoreMessage(
                QtWarningMsg,
                qPrintable(
                    QStringLiteral("missing built-in picture :/icon/emkostnik-%1.png").arg(size)));
        m_program = std::make_unique<emk::Program>();
        m_program->mainMenu()->show();
        ui::openPuzzle(fixture::Honey);
        iconTaken();
        Q_INIT_RESOURCE(pictures);
    }
};

QTEST_MAIN(TestPuzzleWindow)
#include "test_puzzle_window.moc"
