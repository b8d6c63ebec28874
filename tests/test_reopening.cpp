// Windows opened from the main menu again and again: closing one only hides it, and every
// opening after the first shows the native window it already has.
#include "puzzle_rows.h"
#include "ui/main_menu_window.h"
#include "ui/program.h"
#include "widget_fixture.h"

#include <QAction>
#include <QMenuBar>
#include <QPlatformSurfaceEvent>
#include <QWindow>

namespace {

// Counts native windows made and destroyed for one QWindow.
class SurfaceCounter : public QObject {
public:
    // Filtering starts here, so a native window made before the counter exists is never counted.
    explicit SurfaceCounter(QWindow* window) { window->installEventFilter(this); }
    int created = 0;
    int destroyed = 0;

protected:
    // Returning false lets every event go on to the window unchanged; the filter only observes.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::PlatformSurface) {
            const auto type = static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType();
            // Each comparison adds one or zero, so one event bumps at most one counter.
            created += type == QPlatformSurfaceEvent::SurfaceCreated;
            destroyed += type == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed;
        }
        return false;
    }
};

} // namespace

class TestReopening : public QObject {
    Q_OBJECT

    std::unique_ptr<emk::Program> m_program;

    QWidget* openFromMenu(int form) const { return ui::openFromMenu(m_program->mainMenu(), form); }

private slots:
    void init()
    {
        m_program = ui::startProgram();
        // The main menu must be on screen before its menu items can open other windows.
        QVERIFY(QTest::qWaitForWindowExposed(m_program->mainMenu()));
    }
    void cleanup() { m_program.reset(); }

    void closingHidesAndKeepsTheNativeWindow_data()
    {
        design::addFormColumn(design::openedForms());
    }
    void closingHidesAndKeepsTheNativeWindow()
    {
        QFETCH(int, form);
        QWidget* window = openFromMenu(form);
        QVERIFY(window);
        QCOMPARE(window->objectName(), design::formName(form));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QWindow* native = window->windowHandle();
        // The counter starts after the first opening is exposed, so the surface that opening made
        // is not counted and any later creation is a fresh native window.
        SurfaceCounter surfaces(native);
        // Openings two to four: each close must only hide, and each reopening must hand back the
        // very same widget.
        for (int opening = 2; opening <= 4; ++opening) {
            window->close();
            QVERIFY(!window->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), nullptr);
            QCOMPARE(openFromMenu(form), window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        // The widget kept its QWindow and no surface was destroyed or made anew across the three
        // reopenings.
        QCOMPARE(window->windowHandle(), native);
        QCOMPARE(surfaces.destroyed, 0);
        QCOMPARE(surfaces.created, 0);
    }
};

QTEST_MAIN(TestReopening)
#include "test_reopening.moc"
