// Under a real window manager, which frames each window a moment after it is shown, every
// window's whole frame lies on the screen, at its designed position where it fits there, and
// does not move once framed.
#include "ui/about_window.h"
#include "ui/main_menu_window.h"
#include "ui/program.h"
#include "ui/puzzle_window.h"
#include "widget_fixture.h"

#include <QProcess>
#include <QWindow>

class TestFramedPlacement : public QObject {
    Q_OBJECT

    QProcess m_windowManager;
    std::unique_ptr<emk::Program> m_program;

    // Waits for the frame, then for the window to settle under it.
    static QRect settledFrame(QWidget* window)
    {
        // Negative margins come while the window manager is still building the frame.
        const auto framed = [window] {
            const QMargins frame =
                window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
            return !frame.isNull() && frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 &&
                   frame.bottom() >= 0;
        };
        if (!QTest::qWaitFor(framed, 5000))
            return {};
        const QRect first = window->frameGeometry();
        QTest::qWait(300);
        return window->frameGeometry() == first ? first : QRect();
    }

    static void checkFramed(QWidget* window, QPoint designed)
    {
        QVERIFY2(settledFrame(window).isValid(),
                 qPrintable(window->objectName() + " not framed, or moved"));
        ui::checkPlaced(window, designed);
    }

private slots:
    void initTestCase()
    {
        const QString program = qEnvironmentVariable("EMK_TEST_WINDOW_MANAGER");
        if (program.isEmpty())
            QSKIP("no window manager to run");
        m_windowManager.start(program, {});
        QVERIFY(m_windowManager.waitForStarted());
        // As on a desktop, the window manager is at work before the program starts: it has
        // framed a window of its own.
        QWidget probe;
        probe.resize(100, 100);
        probe.show();
        QVERIFY(settledFrame(&probe).isValid());
    }
    void cleanupTestCase()
    {
        m_windowManager.terminate();
        m_windowManager.waitForFinished();
    }
    void init()
    {
        ui::failOnMissingPictures();
        m_program = std::make_unique<emk::Program>();
    }
    void cleanup() { m_program.reset(); }

    // Each window twice: the second opening finds its own frame from the first.
    void everyFrameWholeOnTheScreen()
    {
        m_program->showMainMenu();
        checkFramed(m_program->mainMenu(), m_program->mainMenu()->designedPosition());
        for (int round = 0; round < 2 && !QTest::currentTestFailed(); ++round) {
            for (int index = 0; index < emk::kPuzzleCount && !QTest::currentTestFailed(); ++index) {
                m_program->openPuzzle(index);
                auto* window = qobject_cast<emk::PuzzleWindow*>(QApplication::activeModalWidget());
                QVERIFY(window);
                checkFramed(window, window->designedPosition());
                window->close();
            }
            m_program->openAbout();
            auto* about = qobject_cast<emk::AboutWindow*>(QApplication::activeModalWidget());
            QVERIFY(about);
            checkFramed(about, about->designedPosition());
            about->close();
        }
    }
};

QTEST_MAIN(TestFramedPlacement)
#include "test_framed_placement.moc"
