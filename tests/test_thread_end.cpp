// No thread outlives the program: once it and the application are gone, as at the end of main,
// the process has only the threads it had before, so it can end at once when the main menu closes.
#include "platform/thread_join.h"
#include "puzzle_rows.h"
#include "ui/main_menu_window.h"
#include "ui/program.h"
#include "ui/window_preparation.h"
#include "widget_fixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <QThreadPool>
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

// Every window with pictures opened from the main menu and drawn, then closed, as a pupil goes
// through them.
void openEveryWindow(const emk::Program& program)
{
    for (int form : design::openedForms()) {
        QWidget* window = ui::openFromMenu(program.mainMenu(), form);
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        window->grab();
        window->close();
    }
}

// The program run as main runs it: the application, the pool's threads, the program, the event
// loop, then all gone. Qt keeps pools of its own beside the global one (Qt 6.8 converts and scales
// images on one), which it ends with the application, not with our program.
enum class Ending { EveryWindowDrawn, WhilePictureDecodes, MidPreparation };

void runProgram(Ending ending, QStringList& during)
{
    int argc = 1;
    char name[] = "test_thread_end";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    const emk::GlobalPoolThreads poolThreads;
    emk::Program program;
    program.showMainMenu();
    QTimer watch;
    if (ending == Ending::EveryWindowDrawn) {
        QTimer::singleShot(0, program.mainMenu(), [&program, &during] {
            openEveryWindow(program);
            during = threadIds();
            program.mainMenu()->close();
        });
    } else {
        // The main menu closes once the preparation has begun, with a pool thread at work on a
        // picture or with none at work, as the row asks.
        const bool busy = ending == Ending::WhilePictureDecodes;
        QObject::connect(&watch, &QTimer::timeout, program.mainMenu(), [&program, &during, busy] {
            const bool decoding = QThreadPool::globalInstance()->activeThreadCount() > 0;
            if (program.preparation().jobsDone() == 0 || decoding != busy)
                return;
            during = threadIds();
            QVERIFY(!program.preparation().isFinished());
            program.mainMenu()->close();
        });
        watch.start(0);
    }
    QCOMPARE(QApplication::exec(), 0);
}

// Qt's threads on Linux are detached: the kernel lists one a moment after Qt has finished with
// it. A thread still at work, or idle in a pool, never leaves the list.
QStringList threadIdsOnceSettled(const QStringList& expected)
{
    QStringList ids = threadIds();
    for (QDeadlineTimer settling(5000); ids != expected && !settling.hasExpired();
         ids = threadIds())
        QThread::msleep(10);
    return ids;
}

} // namespace

Q_DECLARE_METATYPE(Ending)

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
        QTest::addColumn<Ending>("ending");
        QTest::newRow("every window drawn and closed") << Ending::EveryWindowDrawn;
        // The main menu closes while the windows are being prepared behind it, a picture
        // decoding on the pool.
        QTest::newRow("closed while a picture decodes") << Ending::WhilePictureDecodes;
        // The same between two pictures, the pool's threads idle.
        QTest::newRow("closed mid-preparation") << Ending::MidPreparation;
    }
    void noThreadOutlivesTheProgram()
    {
        QFETCH(Ending, ending);
        const QStringList before = threadIds();
        QStringList during;
        runProgram(ending, during);
        if (QTest::currentTestFailed())
            return;
        // The icon and the pictures decode on other threads.
        QVERIFY(during.size() > before.size());
        QCOMPARE(threadIdsOnceSettled(before), before);
    }
};

QTEST_APPLESS_MAIN(TestThreadEnd)
#include "test_thread_end.moc"
