// The main menu: design, mapping, tab order, puzzles opened through it, the end of the run.
#include "arial_metrics.h"
#include "content/catalogue.h"
#include "modal_helper.h"
#include "ui/about_window.h"
#include "ui/main_menu_window.h"
#include "ui/program.h"
#include "ui/puzzle_window.h"
#include "ui/step_table.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using emk::test::whileOpen;

class TestMainMenu : public QObject {
    Q_OBJECT

    std::unique_ptr<emk::Program> m_program;

    QWidget* client() const { return m_program->Form1()->centralWidget(); }
    QPushButton* menuButton(int n) const
    {
        return client()->findChild<QPushButton*>(QStringLiteral("Button%1").arg(n));
    }
    QLabel* menuLabel(int n) const
    {
        return client()->findChild<QLabel*>(QStringLiteral("Label%1").arg(n));
    }
    void clickMenuButton(int n) const { QTest::mouseClick(menuButton(n), Qt::LeftButton); }

private slots:
    void initTestCase()
    {
        m_program = std::make_unique<emk::Program>();
        m_program->Form1()->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_program->Form1()));
    }

    void startsWithTenHiddenWindowsButTheMainMenu()
    {
        for (int n = 1; n <= 10; ++n) {
            QWidget* form = m_program->form(n);
            QCOMPARE(form->objectName(), QStringLiteral("Form%1").arg(n));
            QVERIFY(form->isWindow());
            QCOMPARE(form->isVisible(), n == 1);
        }
    }

    void windowDesign()
    {
        emk::MainMenuWindow* form1 = m_program->Form1();
        QCOMPARE(form1->windowTitle(), QStringLiteral("Ёмкостник"));
        QCOMPARE(form1->pos(), QPoint(321, 138));
        QCOMPARE(client()->size(), QSize(317, 369));
        QCOMPARE(client()->y(), form1->menuBar()->height()); // the client lies below the bar
        QCOMPARE(form1->palette().color(QPalette::Window), QColor(255, 255, 225));
        QVERIFY2(emk::test::drawsInArialMetrics(form1->font()), qPrintable(form1->font().family()));
        QCOMPARE(form1->font().pixelSize(), 16);

        QMenuBar* bar = form1->menuBar();
        QCOMPARE(bar->objectName(), QStringLiteral("MainMenu1"));
        QCOMPARE(bar->actions().size(), 1);
        QAction* item = bar->actions().first();
        QCOMPARE(item->objectName(), QStringLiteral("MenuItem1"));
        QCOMPARE(item->text(), QStringLiteral("О программе"));
        QVERIFY(!item->menu());

        auto* heading = client()->findChild<QLabel*>(QStringLiteral("Label1"));
        QCOMPARE(heading->text(), QStringLiteral("Выберите задачу"));
        QCOMPARE(heading->pos(), QPoint(96, 8));
        QCOMPARE(heading->size(), heading->sizeHint());
        QVERIFY(heading->font().bold());
        QCOMPARE(heading->font().pixelSize(), 16);
        QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }

    void buttonsAndMarks_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("markTop");
        QTest::newRow("row 1, Button6") << 6 << QRect(16, 48, 179, 25) << "Гарри Поттер" << 48;
        QTest::newRow("row 2, Button5") << 5 << QRect(16, 88, 179, 25) << "Карлсон и варенье" << 88;
        QTest::newRow("row 3, Button1")
            << 1 << QRect(16, 128, 179, 24) << "Винни-Пух и пчелы" << 128;
        QTest::newRow("row 4, Button2")
            << 2 << QRect(16, 168, 179, 25) << "Бэтмен и Человек-Паук" << 168;
        QTest::newRow("row 5, Button7") << 7 << QRect(16, 206, 180, 25) << "Шрек и Фиона" << 208;
        QTest::newRow("row 6, Button3") << 3 << QRect(16, 248, 179, 25) << "Простоквашино*" << 248;
        QTest::newRow("row 7, Button4") << 4 << QRect(16, 288, 179, 25) << "Том Сойер*" << 288;
        QTest::newRow("row 8, Button8") << 8 << QRect(16, 328, 179, 25) << "Губка Боб*" << 328;
    }
    void buttonsAndMarks()
    {
        QFETCH(int, button);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(int, markTop);
        QPushButton* b = menuButton(button);
        QCOMPARE(b->geometry(), geometry);
        QCOMPARE(b->text(), caption);
        QCOMPARE(b->font().pixelSize(), 16);
        QVERIFY(!b->font().bold());
        QVERIFY(b->isEnabled());
        // The caption must have room inside the style's frame: the widest is about 174 px.
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
        QVERIFY2(b->fontMetrics().horizontalAdvance(caption) <= room.width(), qPrintable(caption));

        QLabel* mark = menuLabel(button + 1);
        QCOMPARE(mark->pos(), QPoint(208, markTop));
        QVERIFY(mark->font().bold());
        QCOMPARE(mark->font().pixelSize(), 21);
        QCOMPARE(mark->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    }

    void tabGoesByButtonNumber()
    {
        QWidget* focus = menuButton(1);
        for (int n = 2; n <= 8; ++n) {
            focus = focus->nextInFocusChain();
            while (focus->focusPolicy() == Qt::NoFocus)
                focus = focus->nextInFocusChain();
            QCOMPARE(focus->objectName(), QStringLiteral("Button%1").arg(n));
        }
    }

    void aboutItemOpensForm10()
    {
        bool wasOpen = false;
        const bool wasModal =
            whileOpen([&] { m_program->Form1()->menuBar()->actions().first()->trigger(); },
                      [&](QWidget* window) {
                          wasOpen = window == static_cast<QWidget*>(m_program->Form10()) &&
                                    window->isVisible();
                      });
        QVERIFY(wasModal);
        QVERIFY(wasOpen);
        QVERIFY(!m_program->Form10()->isVisible());
    }

    // The whole road of a puzzle through its main-menu button, inside the modal loop.
    void puzzleThroughItsButton_data()
    {
        QTest::addColumn<int>("window");
        for (const emk::Puzzle& puzzle : emk::catalogue())
            QTest::addRow("Form%d", puzzle.window) << puzzle.window;
    }
    void puzzleThroughItsButton()
    {
        QFETCH(int, window);
        const emk::Puzzle& puzzle = emk::puzzleForWindow(window);
        emk::PuzzleWindow* form = m_program->puzzleWindow(window);
        QLabel* mark = menuLabel(emk::menuMarkLabelOf(puzzle));
        const bool threeVessel = puzzle.family == emk::Family::ThreeVessel;

        auto pour = [form](int n) {
            return form->findChild<QPushButton*>(QStringLiteral("Button%1").arg(n));
        };
        auto table = [form] {
            return form->findChild<emk::StepTable*>(QStringLiteral("StringGrid1"));
        };
        auto message = [form] { return form->findChild<QLabel*>(QStringLiteral("Label3")); };

        for (int opening = 1; opening <= 2; ++opening) {
            const bool wasModal = whileOpen(
                [&] { clickMenuButton(emk::menuButtonOf(puzzle)); },
                [&](QWidget* shown) {
                    QCOMPARE(shown, form);
                    QCOMPARE(form->pos(), form->designedPosition());
                    // Opened afresh, whatever the last opening left.
                    QCOMPARE(form->game().K(), threeVessel ? 2 : 1);
                    QCOMPARE(table()->text(1, 1), threeVessel ? QStringLiteral("0") : QString());
                    QCOMPARE(table()->text(2, 1), QString());
                    QVERIFY(message()->text().isEmpty());
                    QCOMPARE(mark->text(), opening == 1 ? QString() : QStringLiteral("+"));

                    // The main menu refuses input while the puzzle is open: a click through the
                    // window system on another puzzle's button opens nothing.
                    bool otherOpened = false;
                    QTimer::singleShot(0, [&] {
                        for (QWidget* other : emk::test::otherOpenWindows(form)) {
                            otherOpened = true;
                            other->close();
                        }
                    });
                    QPushButton* other = menuButton(emk::menuButtonOf(puzzle) % 8 + 1);
                    QTest::mouseClick(m_program->Form1()->windowHandle(), Qt::LeftButton, {},
                                      other->mapTo(m_program->Form1(), other->rect().center()));
                    QApplication::processEvents();
                    QVERIFY(!otherOpened);

                    int column = form->game().K();
                    for (int button : puzzle.shortestSolution) {
                        QTest::mouseClick(pour(button), Qt::LeftButton);
                        for (int row = 1; row <= form->game().vesselCount(); ++row)
                            QCOMPARE(table()->text(column, row),
                                     QString::fromStdString(form->game().cell(column, row)));
                        ++column;
                    }
                    for (int vessel = 0; vessel < form->game().vesselCount(); ++vessel) {
                        const auto* bar =
                            form->findChild<QWidget*>(QStringLiteral("Shape%1").arg(vessel + 1));
                        const emk::LevelBar expected = form->game().bar(vessel);
                        QCOMPARE(bar->isVisible(), expected.height > 0);
                        if (expected.height > 0)
                            QCOMPARE(bar->geometry().bottom() + 1, emk::bottomLine(puzzle, vessel));
                    }
                    QCOMPARE(message()->text(),
                             QStringLiteral("Молодец! Ты справился с заданием!"));
                    for (int n = 1; n <= emk::kPourButtons; ++n)
                        QVERIFY(!pour(n)->isEnabled());
                    QVERIFY(form->findChild<QPushButton*>(QStringLiteral("Button7"))->isEnabled());
                    QCOMPARE(mark->text(), QStringLiteral("+")); // at once, while still open
                });
            QVERIFY(wasModal);
            QVERIFY(!form->isVisible());
            QCOMPARE(mark->text(), QStringLiteral("+"));
        }
        // Marks of other puzzles are their own.
        for (int other = 2; other <= 9; ++other)
            if (other > window)
                QVERIFY(menuLabel(other)->text().isEmpty());
    }

    // Coming back to an open puzzle from another application keeps the pupil's plan.
    void reactivationKeepsThePlan()
    {
        emk::PuzzleWindow* form = m_program->puzzleWindow(9);
        int before = -1, after = -1;
        const bool wasModal = whileOpen(
            [&] { clickMenuButton(8); },
            [&](QWidget*) {
                QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Button6")),
                                  Qt::LeftButton);
                before = form->game().K();
                QEvent leave(QEvent::WindowDeactivate), back(QEvent::WindowActivate);
                QApplication::sendEvent(form, &leave);
                QApplication::sendEvent(form, &back);
                form->activateWindow();
                QApplication::processEvents();
                after = form->game().K();
            });
        QVERIFY(wasModal);
        QCOMPARE(before, 2);
        QCOMPARE(after, before);
    }

    void escapeClosesNothing()
    {
        emk::PuzzleWindow* form = m_program->puzzleWindow(4);
        bool stayedOpen = false;
        const bool wasModal = whileOpen([&] { clickMenuButton(3); },
                                        [&](QWidget*) {
                                            QTest::keyClick(form, Qt::Key_Escape);
                                            stayedOpen = form->isVisible();
                                        });
        QVERIFY(wasModal);
        QVERIFY(stayedOpen);
    }

    // Last: it ends the event loop of the run.
    void closingTheMainWindowEndsTheRun()
    {
        QTimer::singleShot(0, m_program->Form1(), [this] { m_program->Form1()->close(); });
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
