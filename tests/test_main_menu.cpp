// The main menu: its buttons and marks as the pupil sees them, each puzzle opened through its
// button, application-modal, and the end of the run.
#include "arial_metrics.h"
#include "design_layout.h"
#include "game_fixture.h"
#include "puzzle_rows.h"
#include "ui/about_window.h"
#include "ui/main_menu_window.h"
#include "ui/program.h"
#include "ui/puzzle_window.h"
#include "widget_fixture.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>

using fixture::text;
using ui::child;

namespace {
const int kPuzzles = int(design::puzzles().size());
} // namespace

class TestMainMenu : public QObject {
    Q_OBJECT

    std::unique_ptr<emk::Program> m_program;

    emk::MainMenuWindow* menu() const { return m_program->mainMenu(); }
    QPushButton* menuButton(int index) const
    {
        return child<QPushButton>(menu(), design::puzzle(index).menuButton);
    }
    QLabel* mark(int index) const { return child<QLabel>(menu(), design::puzzle(index).markLabel); }

private slots:
    void init()
    {
        m_program = ui::startProgram();
        QVERIFY(QTest::qWaitForWindowExposed(menu()));
    }
    void cleanup() { m_program.reset(); }

    // The program starts with the main menu alone: the other windows are built only once its
    // first frame is drawn, or when the pupil opens one before that.
    void startsWithTheMainMenuAlone()
    {
        QVERIFY(emk::test::topLevelNamed(QStringLiteral("Form1"))->isVisible());
        for (int form : design::openedForms())
            QCOMPARE(emk::test::topLevelNamed(design::formName(form)), nullptr);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void windowDesign()
    {
        QCOMPARE(menu()->windowTitle(), design::main_menu::kCaption);
        QWidget* client = menu()->centralWidget();
        QCOMPARE(client->y(), menu()->menuBar()->height()); // the client lies below the bar
        QCOMPARE(client->size(), design::main_menu::kClientSize);
        QCOMPARE(menu()->size(), QSize(design::main_menu::kClientSize.width(),
                                       client->height() + menu()->menuBar()->height()));
        // The bar takes what the platform's font needs, near the designed 20 px.
        QVERIFY(qAbs(menu()->height() - design::main_menu::kDesignedHeight) <= 10);
        ui::checkPlaced(menu(), design::main_menu::kScreenPosition);
        QCOMPARE(menu()->palette().color(QPalette::Window), design::kBackground);
        QVERIFY2(emk::test::drawsInArialMetrics(menu()->font()),
                 qPrintable(menu()->font().family()));
        QCOMPARE(menu()->font().pixelSize(), 16);

        QMenuBar* bar = menu()->menuBar();
        QCOMPARE(bar->objectName(), QStringLiteral("MainMenu1"));
        QCOMPARE(bar->actions().size(), 1);
        QAction* item = bar->actions().first();
        QCOMPARE(item->objectName(), QStringLiteral("MenuItem1"));
        QCOMPARE(item->text(), design::main_menu::kMenuItem);
        QVERIFY(!item->menu());

        auto* heading = child<QLabel>(client, "Label1");
        QCOMPARE(heading->text(), design::main_menu::kHeading);
        QCOMPARE(heading->pos(), design::main_menu::kHeadingAt);
        QCOMPARE(heading->size(), heading->sizeHint());
        QVERIFY(heading->font().bold());
        QCOMPARE(heading->font().pixelSize(), 16);
        QCOMPARE(heading->palette().color(QPalette::WindowText), design::kBlue);
        for (QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(client->rect().contains(control->geometry()),
                     qPrintable(control->objectName()));
    }

    // Top to bottom the pupil reads the puzzles in another order than the buttons' numbers;
    // each mark stands on its button's row, to its right, bold green.
    void buttonsAndMarksAsThePupilSeesThem()
    {
        QList<int> byRow;
        for (int index = 0; index < kPuzzles; ++index)
            byRow << index;
        std::sort(byRow.begin(), byRow.end(),
                  [&](int a, int b) { return menuButton(a)->y() < menuButton(b)->y(); });
        QStringList captions;
        for (int index : byRow)
            captions << menuButton(index)->text();
        QCOMPARE(captions, (QStringList{"Гарри Поттер", "Карлсон и варенье", "Винни-Пух и пчелы",
                                        "Бэтмен и Человек-Паук", "Шрек и Фиона", "Простоквашино*",
                                        "Том Сойер*", "Губка Боб*"}));
        for (int row = 0; row < byRow.size(); ++row) {
            QPushButton* b = menuButton(byRow[row]);
            QCOMPARE(b->text(), design::puzzle(byRow[row]).menuCaption);
            if (row > 0)
                QVERIFY(b->y() > menuButton(byRow[row - 1])->geometry().bottom());
            QCOMPARE(b->font().pixelSize(), 16);
            QVERIFY(!b->font().bold());
            QVERIFY(b->isEnabled());
            QVERIFY2(ui::captionFits(b), qPrintable(b->text()));

            QLabel* m = mark(byRow[row]);
            QVERIFY(m->text().isEmpty());
            QVERIFY(m->x() > b->geometry().right());
            QVERIFY(m->y() >= b->y() && m->y() <= b->geometry().bottom());
            QVERIFY(m->font().bold());
            QCOMPARE(m->font().pixelSize(), 21);
            QCOMPARE(m->palette().color(QPalette::WindowText), design::kGreen);
        }
    }

    // Each screen row's button and mark where the design puts them.
    void rowsWhereDesigned_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(design::main_menu::kRows.size()); ++row)
            QTest::newRow(qPrintable(design::main_menu::kRows[row].button)) << row;
    }
    void rowsWhereDesigned()
    {
        QFETCH(int, row);
        const design::main_menu::Row& designed = design::main_menu::kRows[row];
        QCOMPARE(child(menu()->centralWidget(), designed.button)->geometry(), designed.geometry);
        const QWidget* markLabel = child(menu()->centralWidget(), designed.mark);
        QCOMPARE(markLabel->pos(), QPoint(design::main_menu::kMarkLeft, designed.markTop));
        QCOMPARE(markLabel->font().pixelSize(), design::main_menu::kMarkPixels);
    }

    void tabGoesByButtonNumber()
    {
        QWidget* focus = menuButton(0);
        for (int index = 1; index < kPuzzles; ++index) {
            focus = focus->nextInFocusChain();
            while (focus->focusPolicy() == Qt::NoFocus)
                focus = focus->nextInFocusChain();
            QCOMPARE(focus, menuButton(index));
        }
    }

    void aboutItemOpensForm10()
    {
        menu()->menuBar()->actions().first()->trigger();
        QWidget* shown = QApplication::activeModalWidget();
        QVERIFY(shown);
        QCOMPARE(shown->objectName(), QStringLiteral("Form10"));
        QVERIFY(shown->isVisible());
        ui::checkPlaced(shown, design::about::kScreenPosition);
        shown->close();
        QVERIFY(!shown->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // The whole road of a puzzle through its main-menu button, twice.
    void puzzleThroughItsButton_data() { design::addPuzzleColumn(); }
    void puzzleThroughItsButton()
    {
        QFETCH(int, index);
        const bool threeVessel = design::puzzle(index).vessels.size() == 3;
        QWidget* form = nullptr;
        for (int opening = 1; opening <= 2; ++opening) {
            QWidget* shown = ui::openPuzzle(index);
            if (!form)
                form = shown;
            QCOMPARE(shown, form); // the same window at every opening
            ui::checkPlaced(form, design::puzzleWindow(index).screenPosition);
            auto message = [form] { return child<QLabel>(form, "Label3"); };
            // Opened afresh, whatever the last opening left.
            QTableView* table = ui::stepTable(form);
            QCOMPARE(ui::cellText(table, 1, 1), threeVessel ? QStringLiteral("0") : QString());
            QCOMPARE(ui::cellText(table, 2, 1), QString());
            QVERIFY(message()->text().isEmpty());
            QCOMPARE(mark(index)->text(), opening == 1 ? QString() : QStringLiteral("+"));

            // The main menu refuses input while the puzzle is open: a click through the window
            // system on another puzzle's button opens nothing.
            QPushButton* other = menuButton((index + 1) % kPuzzles);
            QTest::mouseClick(menu()->windowHandle(), Qt::LeftButton, {},
                              other->mapTo(menu(), other->rect().center()));
            QApplication::processEvents();
            QCOMPARE(QApplication::activeModalWidget(), shown);
            // The other window may have been readied meanwhile, but stays hidden.
            const QWidget* otherForm =
                emk::test::topLevelNamed(design::puzzle((index + 1) % kPuzzles).form);
            QVERIFY(!otherForm || !otherForm->isVisible());

            for (int button : design::solution(index))
                QTest::mouseClick(ui::pourButton(form, button), Qt::LeftButton);
            QCOMPARE(message()->text(), design::kCompletionMessage);
            for (int n = 1; n <= design::kPourButtons; ++n)
                QVERIFY(!ui::pourButton(form, n)->isEnabled());
            QVERIFY(ui::pourButton(form, 7)->isEnabled());
            QCOMPARE(mark(index)->text(), QStringLiteral("+")); // at once, while still open
            form->close();
            QVERIFY(!form->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), nullptr);
            QCOMPARE(mark(index)->text(), QStringLiteral("+"));
        }
        // Marks of other puzzles are their own.
        for (int other = 0; other < kPuzzles; ++other)
            QCOMPARE(mark(other)->text().isEmpty(), other != index);
    }

    // Coming back to an open puzzle from another application keeps the pupil's plan.
    void reactivationKeepsThePlan()
    {
        QWidget* form = ui::openPuzzle(fixture::Sponge);
        QTest::mouseClick(ui::pourButton(form, 6), Qt::LeftButton);
        QTableView* table = ui::stepTable(form);
        QCOMPARE(ui::cellText(table, 1, 2), QStringLiteral("7"));
        QEvent leave(QEvent::WindowDeactivate), back(QEvent::WindowActivate);
        QApplication::sendEvent(form, &leave);
        QApplication::sendEvent(form, &back);
        form->activateWindow();
        QApplication::processEvents();
        QCOMPARE(ui::cellText(table, 1, 2), QStringLiteral("7"));
    }

    void escapeClosesNothing()
    {
        QWidget* form = ui::openPuzzle(fixture::Milk);
        QTest::keyClick(form, Qt::Key_Escape);
        QVERIFY(form->isVisible());
    }

    // Closing the main window ends the event loop of the run, with success.
    void closingTheMainWindowEndsTheRun()
    {
        QTimer::singleShot(0, menu(), [this] { menu()->close(); });
        // A guard so that a failure cannot hang the run; it does not measure anything.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(20000);
        QCOMPARE(QApplication::exec(), 0);
    }
};

QTEST_MAIN(TestMainMenu)
#include "test_main_menu.moc"
