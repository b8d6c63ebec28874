// Bench-only: with --interact ROUNDS, once the windows are prepared, opens every puzzle from its
// menu button and plays its shortest solution, timing each opening and each pour to the window's
// next frame on the server, and each opening's steps apart; then opens About, as a lesson does.
#include "frame_watcher.h"

#include "content/catalogue.h"
#include "engine/solver.h"
#include "ui/names.h"
#include "ui/window_preparation.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

int g_rounds = 0;

QWidget* topLevel(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name)
            return widget;
    return nullptr;
}

// A press and a release in the button's middle, delivered as the window system's would be.
void click(QPushButton* button)
{
    const QPointF at = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QApplication::sendEvent(button, &release);
}

// The main thread's processor time, which the machine's load moves less than the clock's.
qint64 threadCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Clicks the button and prints how long until the window of that name, which the click may
// have built, has a new frame on the server; returns the window, or null. With `steps`, also
// how long the click itself took (an opening's show), the wait from it to the paint, the paint,
// and from the paint to the frame on the server, and the page faults meanwhile.
QWidget* timeClick(const std::string& what, QPushButton* button, const QString& windowName,
                   bool steps = false)
{
    bench::FrameWatcher& watcher = bench::FrameWatcher::instance();
    const long faults = minorFaults();
    const qint64 cpu = threadCpuNanoseconds();
    const qint64 start = bench::monotonicNanoseconds();
    click(button);
    const qint64 clicked = bench::monotonicNanoseconds();
    QWidget* window = topLevel(windowName);
    const qint64 frame = window ? watcher.waitForFrame(window, start) : 0;
    const long faulted = minorFaults() - faults;
    const qint64 cpuUsed = threadCpuNanoseconds() - cpu;
    const char* name = what.c_str();
    const QByteArray form = windowName.toLatin1();
    if (frame == 0) {
        std::printf("failed %s %s\n", name, form.constData());
        return nullptr;
    }
    std::printf("%s %s %.4f\n", name, form.constData(), (frame - start) / 1e6);
    if (steps) {
        const bench::FrameWatcher::Frame f = watcher.lastFrameSteps(window);
        std::printf("%s-show %s %.4f\n", name, form.constData(), (clicked - start) / 1e6);
        std::printf("%s-expose %s %.4f\n", name, form.constData(), (f.paintStart - clicked) / 1e6);
        std::printf("%s-paint %s %.4f\n", name, form.constData(),
                    (f.paintEnd - f.paintStart) / 1e6);
        std::printf("%s-server %s %.4f\n", name, form.constData(), (f.onServer - f.paintEnd) / 1e6);
        std::printf("%s-faults %s %ld\n", name, form.constData(), faulted);
        std::printf("%s-cpu %s %.4f\n", name, form.constData(), cpuUsed / 1e6);
    }
    return window;
}

bool playRound(int round, QWidget* menu)
{
    for (emk::PuzzleId id : emk::kPuzzleIds) {
        const emk::Puzzle& puzzle = emk::puzzle(id);
        const QString name = emk::names::puzzleForm(id);
        auto* button = menu->findChild<QPushButton*>(emk::names::menuButton(id));
        QWidget* window =
            button ? timeClick(round == 0 ? "open-first" : "open-again", button, name, true)
                   : nullptr;
        if (!window)
            return false;
        for (int pour : emk::shortestSolution(puzzle).value_or(std::vector<int>{})) {
            auto* pourButton =
                window->findChild<QPushButton*>(emk::names::numbered("Button", pour));
            if (!pourButton || !timeClick("pour", pourButton, name))
                return false;
        }
        window->close();
        QCoreApplication::processEvents();
    }
    return true;
}

bool openAbout(QWidget* menu)
{
    auto* bar = menu->findChild<QMenuBar*>();
    if (!bar || bar->actions().isEmpty())
        return false;
    const qint64 start = bench::monotonicNanoseconds();
    bar->actions().first()->trigger();
    QWidget* about = topLevel(QStringLiteral("Form10"));
    const qint64 frame = about ? bench::FrameWatcher::instance().waitForFrame(about, start) : 0;
    if (frame == 0) {
        std::printf("failed open-about Form10\n");
        return false;
    }
    std::printf("open-about Form10 %.4f\n", (frame - start) / 1e6);
    about->close();
    QCoreApplication::processEvents();
    return true;
}

void play()
{
    QTimer::singleShot(0, [] {
        QWidget* menu = topLevel(QStringLiteral("Form1"));
        bool ok = menu != nullptr;
        for (int round = 0; ok && round < g_rounds; ++round)
            ok = playRound(round, menu);
        if (ok)
            ok = openAbout(menu);
        for (emk::PuzzleId id : emk::kPuzzleIds) {
            if (!ok)
                break;
            const QString name = emk::names::puzzleForm(id);
            std::printf("native-windows %s %d\n", qPrintable(name),
                        bench::FrameWatcher::instance().nativeWindows(topLevel(name)));
        }
        std::fflush(stdout);
        _exit(ok ? 0 : 1);
    });
}

// The first openings are timed once the windows are prepared, as a pupil who looks at the menu
// for a moment finds them.
void interact(qint64)
{
    QWidget* menu = topLevel(QStringLiteral("Form1"));
    auto* preparation = menu ? menu->findChild<emk::WindowPreparation*>() : nullptr;
    if (!preparation || preparation->isFinished())
        play();
    else
        QObject::connect(preparation, &emk::WindowPreparation::finished, menu, play);
}

void installProbe()
{
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype at = arguments.indexOf(QStringLiteral("--interact"));
    if (at < 0 || at + 1 >= arguments.size())
        return;
    g_rounds = arguments.at(at + 1).toInt();
    if (g_rounds > 0)
        bench::FrameWatcher::instance().setFirstFrameHandler(interact);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
