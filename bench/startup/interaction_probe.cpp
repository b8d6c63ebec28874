// Bench-only: with --interact ROUNDS, opens every puzzle from its menu button and plays its
// shortest solution, timing each opening and each pour to the window's next frame on the server.
#include "frame_watcher.h"

#include "content/catalogue.h"
#include "ui/names.h"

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

// Clicks the button and prints how long until `window` has a new frame on the server.
bool timeClick(const char* what, QPushButton* button, const QWidget* window)
{
    bench::FrameWatcher& watcher = bench::FrameWatcher::instance();
    const qint64 start = bench::monotonicNanoseconds();
    click(button);
    const qint64 frame = watcher.waitForFrame(window, start);
    if (frame == 0) {
        std::printf("failed %s %s\n", what, qPrintable(window->objectName()));
        return false;
    }
    std::printf("%s %s %.4f\n", what, qPrintable(window->objectName()), (frame - start) / 1e6);
    return true;
}

bool playRound(int round, QWidget* menu)
{
    for (int index = 0; index < emk::kPuzzleCount; ++index) {
        auto* button = menu->findChild<QPushButton*>(emk::names::menuButton(index));
        QWidget* window = topLevel(emk::names::puzzleForm(index));
        if (!button || !window)
            return false;
        if (!timeClick(round == 0 ? "open-first" : "open-again", button, window))
            return false;
        for (int pour : emk::catalogue()[static_cast<std::size_t>(index)].shortestSolution) {
            auto* pourButton =
                window->findChild<QPushButton*>(emk::names::numbered("Button", pour));
            if (!pourButton || !timeClick("pour", pourButton, window))
                return false;
        }
        window->close();
        QCoreApplication::processEvents();
    }
    return true;
}

void interact(qint64)
{
    QTimer::singleShot(0, [] {
        QWidget* menu = topLevel(QStringLiteral("Form1"));
        bool ok = menu != nullptr;
        for (int round = 0; ok && round < g_rounds; ++round)
            ok = playRound(round, menu);
        for (int index = 0; ok && index < emk::kPuzzleCount; ++index) {
            const QWidget* window = topLevel(emk::names::puzzleForm(index));
            std::printf("native-windows %s %d\n", qPrintable(window->objectName()),
                        bench::FrameWatcher::instance().nativeWindows(window));
        }
        std::fflush(stdout);
        _exit(ok ? 0 : 1);
    });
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
