// No thread outlives the program: once it is gone and its event loop has returned, the process
// has only the threads it had before, so it can end at once when the main menu closes.
#include "ui/about_window.h"
#include "ui/main_menu_window.h"
#include "ui/program.h"
#include "ui/puzzle_window.h"
#include "widget_fixture.h"

#include <QDir>
#include <QTimer>

namespace {

const QString kTasks = QStringLiteral("/proc/self/task");

// The kernel's ids of this process's threads.
QStringList threadIds()
{
    QStringList ids = QDir(kTasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ids.sort();
    return ids;
}

// Every window with pictures opened and drawn, then closed, as a pupil goes through them.
void openEveryWindow(emk::Program& program)
{
    for (int index = 0; index < emk::kPuzzleCount; ++index) {
        program.openPuzzle(index);
        QWidget* window = QApplication::activeModalWidget();
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        window->grab();
        window->close();
    }
    program.openAbout();
    QWidget* about = QApplication::activeModalWidget();
    QVERIFY(about && QTest::qWaitForWindowExposed(about));
    about->grab();
    about->close();
}

} // namespace

class TestThreadEnd : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        if (!QDir(kTasks).exists())
            QSKIP("lists the threads through Linux's /proc");
        ui::failOnMissingPictures();
    }

    void noThreadOutlivesTheProgram_data()
    {
        QTest::addColumn<bool>("drawn");
        QTest::newRow("every window drawn and closed") << true;
        // The main menu closes while the pictures of the window just shown still decode.
        QTest::newRow("closed while pictures decode") << false;
    }
    void noThreadOutlivesTheProgram()
    {
        QFETCH(bool, drawn);
        const QStringList before = threadIds();
        QStringList during;
        {
            emk::Program program;
            program.showMainMenu();
            QTimer::singleShot(0, program.mainMenu(), [&program, &during, drawn] {
                program.openPuzzle(0);
                during = threadIds();
                if (drawn)
                    openEveryWindow(program);
                program.mainMenu()->close();
            });
            QCOMPARE(QApplication::exec(), 0);
        }
        // The pictures decode on other threads.
        QVERIFY(during.size() > before.size());
        // Qt's threads on Linux are detached: the kernel lists one a moment after Qt has
        // finished with it. A thread still at work, or idle in a pool, never leaves the list.
        QTRY_COMPARE(threadIds(), before);
    }
};

QTEST_MAIN(TestThreadEnd)
#include "test_thread_end.moc"
