// What the step table shows on a real X server, read back from it as the pupil sees it, after a
// press, a refused press, a full table, "Заново" and a reopening: a view that was not told to
// repaint keeps the old plan on the screen while a fresh paint of it looks right.
#include "design_layout.h"
#include "play_search.h"
#include "rules_oracle.h"
#include "ui/main_menu_window.h"
#include "widget_fixture.h"
#include "window_manager.h"

#include <QCursor>
#include <QHeaderView>
#include <QScreen>
#include <QStandardItemModel>
#include <QWindow>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// How long a loaded machine may hold back a repaint; only a failure waits this long.
constexpr int kPatience = 10000;

// Column 1 … 24, row 1 … vessels.
using CellTexts = std::function<QString(int column, int row)>;

// Body cells holding these texts, painted by a plain table view in the program's font, palette
// and cell sizes: what each cell must look like on the screen.
class ReferenceTable {
public:
    ReferenceTable(const QTableView* shown, const CellTexts& texts)
        : m_model(shown->model()->rowCount(), design::kStepColumns)
    {
        const int rows = m_model.rowCount();
        for (int column = 1; column <= design::kStepColumns; ++column)
            for (int row = 1; row <= rows; ++row)
                m_model.setItem(row - 1, column - 1, new QStandardItem(texts(column, row)));
        m_view.setModel(&m_model);
        m_view.setFont(shown->font());
        // The program's window is the active one on the screen; the reference is never shown.
        QPalette palette = shown->palette();
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setColor(QPalette::Inactive, r, palette.color(QPalette::Active, r));
        }
        m_view.setPalette(palette);
        m_view.setWordWrap(false);
        m_view.setTextElideMode(Qt::ElideNone);
        m_view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        int width = m_view.verticalHeader()->sizeHint().width() + 2 * m_view.frameWidth();
        for (int column = 0; column < design::kStepColumns; ++column) {
            m_view.setColumnWidth(column, design::kStepColumnWidths[column]);
            width += design::kStepColumnWidths[column];
        }
        int height = m_view.horizontalHeader()->sizeHint().height() + 2 * m_view.frameWidth();
        for (int row = 0; row < rows; ++row) {
            m_view.setRowHeight(row, shown->rowHeight(row));
            height += shown->rowHeight(row);
        }
        m_view.resize(width, height);
        m_painted = m_view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The part of the cell's pixels that begins `offset` into it.
    QImage cell(int column, int row, QPoint offset, QSize size) const
    {
        const QRect cell = m_view.visualRect(m_model.index(row - 1, column - 1));
        return m_painted.copy(QRect(cell.topLeft() + offset, size));
    }

private:
    QStandardItemModel m_model;
    QTableView m_view;
    QImage m_painted;
};

// The table's viewport as the X server holds it in the window.
QImage onScreen(const QTableView* table)
{
    const QWidget* window = table->window();
    const QRect viewport(table->viewport()->mapTo(window, QPoint(0, 0)), table->viewport()->size());
    return window->screen()
        ->grabWindow(window->winId(), viewport.x(), viewport.y(), viewport.width(),
                     viewport.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The body cells in view whose pixels on the screen are not those of the expected text.
QList<QPoint> wrongCells(const QTableView* table, const ReferenceTable& expected,
                         const QImage& screen)
{
    QList<QPoint> wrong;
    for (int column = 1; column <= design::kStepColumns; ++column) {
        for (int row = 1; row <= table->model()->rowCount(); ++row) {
            const QRect cell = table->visualRect(table->model()->index(row - 1, column - 1));
            const QRect inView = cell & table->viewport()->rect();
            if (!inView.isEmpty() &&
                screen.copy(inView) !=
                    expected.cell(column, row, inView.topLeft() - cell.topLeft(), inView.size()))
                wrong << QPoint(column, row);
        }
    }
    return wrong;
}

// The wrong cells, each with the text it shows among those a cell of these puzzles can hold.
QString describe(const QTableView* table, const QList<QPoint>& wrong, const CellTexts& expected,
                 const QImage& screen)
{
    std::vector<std::pair<QString, std::unique_ptr<ReferenceTable>>> candidates;
    for (int litres = -1; litres <= 20; ++litres) {
        const QString text = litres < 0 ? QString() : QString::number(litres);
        candidates.emplace_back(
            text, std::make_unique<ReferenceTable>(table, [&text](int, int) { return text; }));
    }
    QStringList said;
    for (const QPoint& at : wrong) {
        const QRect cell = table->visualRect(table->model()->index(at.y() - 1, at.x() - 1));
        const QRect inView = cell & table->viewport()->rect();
        QString shown = QStringLiteral("?");
        for (const auto& [text, reference] : candidates)
            if (screen.copy(inView) ==
                reference->cell(at.x(), at.y(), inView.topLeft() - cell.topLeft(), inView.size()))
                shown = text;
        said << QStringLiteral("(%1, %2) shows \"%3\" for \"%4\"")
                    .arg(at.x())
                    .arg(at.y())
                    .arg(shown, expected(at.x(), at.y()));
    }
    return said.join(QStringLiteral("; "));
}

// The first button that the design refuses in this position.
int refusedButton(const design::RulesOracle& position)
{
    for (int button = 1; button <= design::kPourButtons; ++button) {
        design::RulesOracle tried = position;
        if (tried.press(button) == design::Press::Refused)
            return button;
    }
    return 0;
}

} // namespace

class TestStepTableOnScreen : public QObject {
    Q_OBJECT

    ui::WindowManager m_windowManager;
    std::unique_ptr<emk::Program> m_program;

    // Once what the last action posted has been painted and sent to the X server, what the
    // screen shows other than the expected table; empty when it shows that. A repaint held back
    // by a loaded machine is waited for.
    static QString misshown(const QWidget* window, const design::RulesOracle& expected)
    {
        const QTableView* table = ui::stepTable(window);
        const CellTexts texts = [&expected](int column, int row) {
            return expected.cell(column, row);
        };
        const ReferenceTable reference(table, texts);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QImage screen;
        QList<QPoint> wrong;
        const bool shown = QTest::qWaitFor(
            [&] {
                screen = onScreen(table);
                wrong = wrongCells(table, reference, screen);
                return wrong.isEmpty();
            },
            kPatience);
        return shown ? QString() : describe(table, wrong, texts, screen);
    }

    // Each button pressed in the window and by the design's rules; what the screen shows wrong
    // after the first press it does so.
    static QString play(QWidget* window, const QList<int>& buttons, design::RulesOracle& expected)
    {
        for (int button : buttons) {
            QTest::mouseClick(ui::pourButton(window, button), Qt::LeftButton);
            expected.press(button);
            const QString wrong = misshown(window, expected);
            if (!wrong.isEmpty())
                return QStringLiteral("after Button%1: %2").arg(button).arg(wrong);
        }
        return {};
    }

    // A two-vessel table starts empty, a three-vessel one with its initial column.
    static void addPuzzles()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("Form2, two vessels") << 0;
        QTest::newRow("Form4, three vessels") << 2;
    }

    // The first presses of a solution, short of its last.
    static QList<int> unsolvedStart(int index)
    {
        const QList<int> solution = design::solution(index);
        return solution.first(std::min<qsizetype>(3, solution.size() - 1));
    }

private slots:
    void initTestCase()
    {
        if (ui::WindowManager::program().isEmpty())
            QSKIP("no window manager to run");
        QVERIFY(m_windowManager.start());
        // The pointer stays off the windows, so that no cell is drawn hovered.
        QCursor::setPos(0, 0);
    }
    void cleanupTestCase() { m_windowManager.stop(); }
    void init()
    {
        m_program = ui::startProgram();
        QVERIFY(QTest::qWaitForWindowExposed(m_program->mainMenu()));
    }
    void cleanup() { m_program.reset(); }

    // Each press shows its column at once; a refused one leaves the table as it was.
    void pressAndRefusedPress_data() { addPuzzles(); }
    void pressAndRefusedPress()
    {
        QFETCH(int, index);
        QWidget* window = ui::openPuzzle(index);
        design::RulesOracle expected = design::oracleOf(index);
        QString wrong = misshown(window, expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        wrong = play(window, unsolvedStart(index), expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        const int refused = refusedButton(expected);
        QVERIFY(refused > 0);
        wrong = play(window, {refused}, expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // The press that fills the table without meeting the goal leaves the pupil a table started
    // afresh, every column of the old plan gone from the screen.
    void fullTableStartsAfresh_data() { addPuzzles(); }
    void fullTableStartsAfresh()
    {
        QFETCH(int, index);
        QWidget* window = ui::openPuzzle(index);
        design::RulesOracle expected = design::oracleOf(index);
        const std::optional<QList<int>> filling = design::shortestPlay(
            expected, [](const design::RulesOracle& o) { return o.fullTables() == 1; });
        QVERIFY(filling);
        const QString wrong = play(window, *filling, expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // "Заново" and a new opening each show a table as a restart leaves it.
    void restartShowsAFreshTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("reopened");
        for (const auto& [index, form] : {std::pair(0, "Form2"), std::pair(2, "Form4")}) {
            QTest::addRow("%s, Заново", form) << index << false;
            QTest::addRow("%s, reopened", form) << index << true;
        }
    }
    void restartShowsAFreshTable()
    {
        QFETCH(int, index);
        QFETCH(bool, reopened);
        QWidget* window = ui::openPuzzle(index);
        design::RulesOracle expected = design::oracleOf(index);
        QString wrong = play(window, unsolvedStart(index), expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        if (reopened) {
            window->close();
            QCOMPARE(ui::openPuzzle(index), window);
        } else {
            QTest::mouseClick(ui::pourButton(window, 7), Qt::LeftButton);
        }
        expected.restart();
        wrong = misshown(window, expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
};

QTEST_MAIN(TestStepTableOnScreen)
#include "test_step_table_on_screen.moc"
