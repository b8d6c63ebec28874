// The windows prepared while the pupil looks at the main menu: a click at any moment of it opens
// the right window afresh, and a window prepared ahead opens as one built at its opening does.
#include "puzzle_rows.h"
#include "ui/main_menu_window.h"
#include "ui/program.h"
#include "ui/window_preparation.h"
#include "widget_fixture.h"

#include <QLabel>
#include <QSignalSpy>
#include <QWindow>

namespace {

// The design's name of window number `form`.
using design::formName;

// Runs the event loop as the program's own would, until every window is prepared.
bool waitForPreparation(const emk::Program& program)
{
    if (program.preparation().isFinished())
        return true;
    QSignalSpy finished(&program.preparation(), &emk::WindowPreparation::finished);
    return finished.wait(20000);
}

// A puzzle window as it opens afresh: nothing in the step table but C's initial column, no
// message, every pour button enabled.
void checkFresh(const QWidget* window, int form)
{
    if (form == 10)
        return;
    const design::Puzzle& puzzle = design::puzzle(form - 2);
    const bool threeVessel = puzzle.vessels.size() == 3;
    const QTableView* table = ui::stepTable(window);
    QCOMPARE(ui::cellText(table, 1, 1), threeVessel ? QStringLiteral("0") : QString());
    QCOMPARE(ui::cellText(table, 2, 1), QString());
    QVERIFY(ui::child<QLabel>(window, QStringLiteral("Label3"))->text().isEmpty());
    for (int n = 1; n <= design::kPourButtons; ++n)
        QVERIFY(ui::pourButton(window, n)->isEnabled());
}

struct Opened {
    QImage pixels;
    QRect frame;
    Qt::WindowModality modality = Qt::NonModal;
};

Opened openAndLook(const emk::Program& program, int form)
{
    QWidget* window = ui::openFromMenu(program.mainMenu(), form);
    if (!window || !QTest::qWaitForWindowExposed(window))
        return {};
    Opened opened{window->grab().toImage(), window->frameGeometry(), window->windowModality()};
    window->close();
    return opened;
}

} // namespace

class TestPreparation : public QObject {
    Q_OBJECT

private slots:
    // Before the main menu's first frame, while the first window's first picture decodes,
    // while its controls are painted, while a later window is prepared, and after every window
    // is prepared.
    void clickAtAnyMomentOpensTheRightFreshWindow_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("jobs");
        for (int form : design::openedForms())
            for (int jobs : {0, 3, 40, 200, -1})
                QTest::addRow("Form%d after %d jobs", form, jobs) << form << jobs;
    }
    void clickAtAnyMomentOpensTheRightFreshWindow()
    {
        QFETCH(int, form);
        QFETCH(int, jobs);
        const auto program = ui::startProgram();
        const emk::WindowPreparation& preparation = program->preparation();
        if (jobs < 0)
            QVERIFY(waitForPreparation(*program));
        else
            QVERIFY(QTest::qWaitFor([&] { return preparation.jobsDone() >= jobs; }, 20000));

        QWidget* window = ui::openFromMenu(program->mainMenu(), form);
        QVERIFY(window);
        QCOMPARE(window->objectName(), formName(form));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(QApplication::activeModalWidget(), window);
        checkFresh(window, form);
        if (QTest::currentTestFailed())
            return;
        // The pupil plays a little; the preparation of the other windows goes on meanwhile.
        if (form != design::kAboutForm)
            QTest::mouseClick(ui::pourButton(window, 5), Qt::LeftButton);
        window->close();

        QVERIFY(waitForPreparation(*program));
        QCOMPARE(ui::openFromMenu(program->mainMenu(), form), window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        checkFresh(window, form);
        // Each window was made once, whether prepared or opened first.
        for (int other : design::openedForms()) {
            const QString name = formName(other);
            int count = 0;
            for (QWidget* top : QApplication::topLevelWidgets())
                count += top->objectName() == name;
            QCOMPARE(count, 1);
        }
    }

    // The same pixels, frame and modality as a window the opening itself built.
    void preparedWindowOpensAsOneBuiltAtOpening_data()
    {
        design::addFormColumn(design::openedForms());
    }
    void preparedWindowOpensAsOneBuiltAtOpening()
    {
        QFETCH(int, form);
        Opened builtAtOpening, prepared;
        {
            const auto program = ui::startProgram();
            QCOMPARE(program->preparation().jobsDone(), 0);
            builtAtOpening = openAndLook(*program, form);
        }
        {
            const auto program = ui::startProgram();
            QVERIFY(waitForPreparation(*program));
            prepared = openAndLook(*program, form);
        }
        QVERIFY(!builtAtOpening.pixels.isNull());
        QCOMPARE(prepared.frame, builtAtOpening.frame);
        QCOMPARE(prepared.modality, Qt::ApplicationModal);
        QCOMPARE(builtAtOpening.modality, Qt::ApplicationModal);
        QCOMPARE(prepared.pixels, builtAtOpening.pixels);
    }

    // The preparation waits for the main menu's first frame, and leaves every window hidden.
    void preparationWaitsForTheFirstFrameAndShowsNothing()
    {
        ui::failOnMissingPictures();
        emk::Program program;
        QSignalSpy finished(&program.preparation(), &emk::WindowPreparation::finished);
        QTest::qWait(50);
        QCOMPARE(program.preparation().jobsDone(), 0);
        program.showMainMenu();
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.count(), 1);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window == program.mainMenu())
                continue;
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
            QVERIFY2(!window->windowHandle() || !window->windowHandle()->isVisible(),
                     qPrintable(window->objectName()));
        }
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

QTEST_MAIN(TestPreparation)
#include "test_preparation.moc"
