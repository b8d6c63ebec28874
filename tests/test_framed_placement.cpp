// Under a real window manager, which frames each window a moment after it is shown, every
// window's whole frame lies on the screen, at its designed position where it fits there, and
// does not move once framed.
#include "design_layout.h"
#include "ui/main_menu_window.h"
#include "ui/placement.h"
#include "ui/program.h"
#include "ui/window_preparation.h"
#include "widget_fixture.h"
#include "window_manager.h"

#include <QSignalSpy>
#include <QWindow>

namespace {

constexpr int kPatience = ui::kWindowManagerPatience;

// What ui::checkPlaced asserts, as a condition to wait for, on the frame as the X server last
// reported it. The frame's extents and the client's move reach the program in two events, so
// the widget, which keeps its own copy, must have taken in both.
bool placedAsDesigned(const QWidget* window, QPoint designed)
{
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->windowHandle()->frameGeometry();
    return frame == window->frameGeometry() && available.contains(frame) &&
           (!available.contains(QRect(designed, frame.size())) || frame.topLeft() == designed);
}

QString text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The frame as the X server reported it and as the widget keeps it, and the margins.
QString where(const QWidget* window)
{
    const QMargins m = window->windowHandle()->frameMargins();
    return QStringLiteral("reported %1, kept %2, margins %3 %4 %5 %6")
        .arg(text(window->windowHandle()->frameGeometry()), text(window->frameGeometry()))
        .arg(m.left())
        .arg(m.top())
        .arg(m.right())
        .arg(m.bottom());
}

} // namespace

class TestFramedPlacement : public QObject {
    Q_OBJECT

    ui::WindowManager m_windowManager;
    std::unique_ptr<emk::Program> m_program;

    // Waits for the frame and the placement it brings, then for the window manager to have
    // finished with the window; the window must still stand where it was placed.
    static void checkFramed(QWidget* window, QPoint designed)
    {
        const bool placed = QTest::qWaitFor(
            [&] { return ui::framed(window) && placedAsDesigned(window, designed); }, kPatience);
        QVERIFY2(ui::framed(window), qPrintable(window->objectName() + " not framed"));
        if (!placed)
            ui::checkPlaced(window, designed); // says where it stands instead
        QVERIFY2(placed, qPrintable(window->objectName() + " not placed: " + where(window)));
        const QRect settled = window->frameGeometry();
        QVERIFY(ui::windowManagerCaughtUp());
        QCOMPARE(window->windowHandle()->frameGeometry(), settled);
        QCOMPARE(window->frameGeometry(), settled);
    }

    QWidget* openedWindow(const QString& form) const
    {
        QWidget* window = QApplication::activeModalWidget();
        [&] {
            QVERIFY(window);
            QCOMPARE(window->objectName(), form);
        }();
        return QTest::currentTestFailed() ? nullptr : window;
    }

private slots:
    void initTestCase()
    {
        if (ui::WindowManager::program().isEmpty())
            QSKIP("no window manager to run");
        // As on a desktop, the window manager is at work before the program starts.
        QVERIFY(m_windowManager.start());
    }
    void cleanupTestCase() { m_windowManager.stop(); }
    void init()
    {
        ui::failOnMissingPictures();
        m_program = std::make_unique<emk::Program>();
    }
    void cleanup() { m_program.reset(); }

    // Each window twice: the second opening finds its own frame from the first. Opened at once,
    // the windows are built at their openings or part way through their preparation; opened
    // once every window is prepared, each already has its native window.
    void everyFrameWholeOnTheScreen_data()
    {
        QTest::addColumn<bool>("prepared");
        QTest::newRow("opened at once") << false;
        QTest::newRow("opened once prepared") << true;
    }
    void everyFrameWholeOnTheScreen()
    {
        QFETCH(bool, prepared);
        QSignalSpy finished(&m_program->preparation(), &emk::WindowPreparation::finished);
        m_program->showMainMenu();
        checkFramed(m_program->mainMenu(), design::main_menu::kScreenPosition);
        if (prepared)
            QVERIFY(m_program->preparation().isFinished() || finished.wait(kPatience));
        for (int round = 0; round < 2 && !QTest::currentTestFailed(); ++round) {
            for (int index = 0;
                 index < int(design::puzzles().size()) && !QTest::currentTestFailed(); ++index) {
                m_program->openPuzzle(emk::puzzleAt(index));
                QWidget* window = openedWindow(design::puzzle(index).form);
                if (!window)
                    return;
                checkFramed(window, design::puzzleWindow(index).screenPosition);
                window->close();
            }
            m_program->openAbout();
            QWidget* about = openedWindow(QStringLiteral("Form10"));
            if (!about)
                return;
            checkFramed(about, design::about::kScreenPosition);
            about->close();
        }
    }

    // A window whose native window was made ahead, and which then stands elsewhere when it is
    // shown (the frame it expected, or its screen, changed in between), opens at its place.
    void placedAheadElsewhereOpensWhereShown()
    {
        m_program->showMainMenu();
        checkFramed(m_program->mainMenu(), design::main_menu::kScreenPosition);
        // The About window's size and place, whose frame fits on both screens at either place,
        // so that only the designed place satisfies the check.
        const QPoint designed = design::about::kScreenPosition;
        QWidget window;
        window.setObjectName(QStringLiteral("placedAhead"));
        window.setFixedSize(design::about::kClientSize);
        emk::Placement placement(&window, designed);
        placement.placeAhead();
        QVERIFY(window.windowHandle());
        window.windowHandle()->setFramePosition(designed + QPoint(40, 30));
        placement.show();
        checkFramed(&window, designed);
    }
};

QTEST_MAIN(TestFramedPlacement)
#include "test_framed_placement.moc"
