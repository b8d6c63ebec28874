// Bench-only: with --interact ROUNDS, once the windows are prepared, opens every puzzle from its
// menu button and plays its shortest solution, timing each opening and each pour to the window's
// next frame on the server.
#include "frame_watcher.h"

#include "content/catalogue.h"
#include "engine/solver.h"
#include "ui/names.h"
#include "ui/window_preparation.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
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

// Clicks the button and prints how long until the window of that name, which the click may
// have built, has a new frame on the server; returns the window, or null.
QWidget* timeClick(const char* what, QPushButton* button, const QString& windowName)
{
    bench::FrameWatcher& watcher = bench::FrameWatcher::instance();
    const qint64 start = bench::monotonicNanoseconds();
    click(button);
    QWidget* window = topLevel(windowName);
    const qint64 frame = window ? watcher.waitForFrame(window, start) : 0;
    if (frame == 0) {
        std::printf("failed %s %s\n", what, qPrintable(windowName));
        return nullptr;
    }
    std::printf("%s %s %.4f\n", what, qPrintable(windowName), (frame - start) / 1e6);
    return window;
}

bool playRound(int round, QWidget* menu)
{
    for (emk::PuzzleId id : emk::kPuzzleIds) {
        const emk::Puzzle& puzzle = emk::puzzle(id);
        const QString name = emk::names::puzzleForm(id);
        auto* button = menu->findChild<QPushButton*>(emk::names::menuButton(id));
        QWidget* window =
            button ? timeClick(round == 0 ? "open-first" : "open-again", button, name) : nullptr;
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

void play()
{
    QTimer::singleShot(0, [] {
        QWidget* menu = topLevel(QStringLiteral("Form1"));
        bool ok = menu != nullptr;
        for (int round = 0; ok && round < g_rounds; ++round)
            ok = playRound(round, menu);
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
