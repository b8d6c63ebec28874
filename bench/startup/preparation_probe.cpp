// Bench-only: the windows' preparation after the main menu's first frame, seen from outside it.
// With --until-prepared, another thread sends the main thread an event every millisecond or so,
// as input would come, and the main thread prints how long each one waited; the process ends
// once every window is prepared. With --click-at MICROSECONDS, another thread sends a click to a
// main-menu button that long after the first frame, and the main thread prints how long the
// press waited and how long the window took to its first frame.
#include "frame_watcher.h"

#include "content/catalogue.h"
#include "ui/names.h"
#include "ui/window_preparation.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <memory>
#include <pthread.h>
#include <random>
#include <unistd.h>

namespace {

QWidget* mainMenu()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("Form1"))
            return widget;
    return nullptr;
}

// The main thread's processor clock, which the pinging thread reads too: what the main thread
// spent between a ping's sending and its handling is how long it held the event loop, whatever
// else the machine ran meanwhile.
clockid_t g_mainThreadClock = CLOCK_THREAD_CPUTIME_ID;

qint64 mainThreadCpuNanoseconds()
{
    timespec now{};
    clock_gettime(g_mainThreadClock, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// An event that carries when it was sent.
class Ping : public QEvent {
public:
    static QEvent::Type type()
    {
        static const auto registered = static_cast<QEvent::Type>(QEvent::registerEventType());
        return registered;
    }
    Ping()
        : QEvent(type())
        , sent(bench::monotonicNanoseconds())
        , sentCpu(mainThreadCpuNanoseconds())
    {
    }
    const qint64 sent;
    const qint64 sentCpu;
};

class PingReceiver : public QObject {
public:
    std::vector<double> waitsMs, holdsMs;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != Ping::type())
            return QObject::event(event);
        const qint64 now = bench::monotonicNanoseconds();
        waitsMs.push_back((now - static_cast<Ping*>(event)->sent) / 1e6);
        holdsMs.push_back((mainThreadCpuNanoseconds() - static_cast<Ping*>(event)->sentCpu) / 1e6);
        return true;
    }
};

std::atomic<bool> g_stopPinging{false};
qint64 g_firstFrame = 0;

void finishUntilPrepared(const PingReceiver* receiver)
{
    g_stopPinging = true;
    const qint64 now = bench::monotonicNanoseconds();
    std::printf("prepared %.4f\n", (now - g_firstFrame) / 1e6);
    for (double wait : receiver->waitsMs)
        std::printf("wait %.4f\n", wait);
    for (double hold : receiver->holdsMs)
        std::printf("hold %.4f\n", hold);
    std::fflush(stdout);
    _exit(0);
}

void untilPrepared(qint64 firstFrame)
{
    g_firstFrame = firstFrame;
    pthread_getcpuclockid(pthread_self(), &g_mainThreadClock);
    QWidget* menu = mainMenu();
    auto* preparation = menu ? menu->findChild<emk::WindowPreparation*>() : nullptr;
    if (!preparation) {
        std::printf("failed no preparation\n");
        std::fflush(stdout);
        _exit(1);
    }
    auto* receiver = new PingReceiver;
    // Between 0.5 and 1.5 ms apart, so that the pings fall anywhere in a step.
    QThread* pinger = QThread::create([receiver] {
        std::mt19937 random(12345);
        std::uniform_int_distribution<int> gapMicroseconds(500, 1500);
        while (!g_stopPinging) {
            QCoreApplication::postEvent(receiver, new Ping);
            QThread::usleep(static_cast<unsigned long>(gapMicroseconds(random)));
        }
    });
    pinger->start();
    if (preparation->isFinished()) {
        finishUntilPrepared(receiver);
        return;
    }
    QObject::connect(preparation, &emk::WindowPreparation::finished, receiver, [receiver] {
        // The pings already waiting are answered first.
        QTimer::singleShot(0, receiver, [receiver] { finishUntilPrepared(receiver); });
    });
}

// The click: its press and release in the button's middle, as the window system would deliver
// them.
void postClick(QPushButton* button, QPointF at, QPointF global)
{
    QCoreApplication::postEvent(button,
                                new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(button,
                                new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

long g_clickAtMicroseconds = -1;
int g_clickedPuzzle = 0;
std::atomic<qint64> g_clickSent{0};

void clickDuringPreparation(qint64 firstFrame)
{
    QWidget* menu = mainMenu();
    auto* preparation = menu ? menu->findChild<emk::WindowPreparation*>() : nullptr;
    auto* button =
        menu ? menu->findChild<QPushButton*>(emk::names::menuButton(emk::puzzleAt(g_clickedPuzzle)))
             : nullptr;
    if (!button || !preparation) {
        std::printf("failed no button\n");
        std::fflush(stdout);
        _exit(1);
    }
    const QString form = emk::names::puzzleForm(emk::puzzleAt(g_clickedPuzzle));
    QObject::connect(button, &QPushButton::pressed, button, [preparation] {
        const qint64 now = bench::monotonicNanoseconds();
        std::printf("click-wait %.4f\n", (now - g_clickSent) / 1e6);
        std::printf("click-steps-before %d\n", preparation->jobsDone());
    });
    QObject::connect(button, &QPushButton::clicked, button, [form] {
        QWidget* window = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == form)
                window = widget;
        const qint64 frame =
            window ? bench::FrameWatcher::instance().waitForFrame(window, g_clickSent) : 0;
        if (frame == 0)
            std::printf("failed no frame\n");
        else
            std::printf("click-open %.4f\n", (frame - g_clickSent) / 1e6);
        std::fflush(stdout);
        _exit(frame == 0 ? 1 : 0);
    });
    const QPointF at = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(at);
    QThread* clicker = QThread::create([button, at, global, firstFrame] {
        const qint64 when = firstFrame + qint64(g_clickAtMicroseconds) * 1000;
        const qint64 now = bench::monotonicNanoseconds();
        if (when > now)
            QThread::usleep(static_cast<unsigned long>((when - now) / 1000));
        g_clickSent = bench::monotonicNanoseconds();
        postClick(button, at, global);
    });
    clicker->start();
}

void installProbe()
{
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QLatin1String("--until-prepared"))) {
        bench::FrameWatcher::instance().setFirstFrameHandler(untilPrepared);
        return;
    }
    const qsizetype at = arguments.indexOf(QStringLiteral("--click-at"));
    if (at < 0 || at + 2 >= arguments.size())
        return;
    g_clickAtMicroseconds = arguments.at(at + 1).toLong();
    g_clickedPuzzle = arguments.at(at + 2).toInt() % emk::kPuzzleCount;
    bench::FrameWatcher::instance().setFirstFrameHandler(clickDuringPreparation);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
