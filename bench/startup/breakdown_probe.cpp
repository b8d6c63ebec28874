// Bench-only: with --breakdown [SKIPPED,…], builds every puzzle window apart from the program's
// own, times each step a preparation could take on it (native, polish, fit, pictures, render,
// store, storepaint, fakeshow; any named are left out), then each window's openings, so that
// what a step saves shows as the first opening with it left out against the one with it in.
// "noopen" prints the memory once the steps are done and ends there.
#include "frame_watcher.h"

#include "content/catalogue.h"
#include "ui/memo_box.h"
#include "ui/modal_show.h"
#include "ui/picture_box.h"
#include "ui/placement.h"
#include "ui/puzzle_window.h"

#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

namespace {

qint64 now()
{
    return bench::monotonicNanoseconds();
}
// Prints the span since from in milliseconds: 2,500,000 ns prints as 2.5000.
void report(const char* what, int index, qint64 from)
{
    std::printf("%s %d %.4f\n", what, index, (now() - from) / 1e6);
}

// The step names given after --breakdown, set by installProbe before any window exists.
QStringList g_skip;

// Runs as the first-frame handler and does not use the frame's time. The work starts 50 ms later
// from the event loop, not inside the event filter that called the handler.
void breakdown(qint64)
{
    QTimer::singleShot(50, [] {
        std::vector<emk::PuzzleWindow*> windows;
        for (int index = 0; index < emk::kPuzzleCount; ++index) {
            qint64 t = now();
            // Each window is timed as it is built, then given a turn of the event loop, so that
            // events it posted are handled before the first step is timed.
            auto* w = new emk::PuzzleWindow(emk::puzzleAt(index));
            report("build", index, t);
            QCoreApplication::processEvents();
            if (!g_skip.contains("native")) {
                t = now();
                // Moving to the designed position first means the native window is created where
                // it will open; winId() forces that creation.
                w->move(w->placement().designedPosition());
                w->winId();
                report("native", index, t);
                QCoreApplication::processEvents();
            }
            if (!g_skip.contains("polish")) {
                t = now();
                w->ensurePolished();
                report("polish", index, t);
                t = now();
                // Any events posted by now are delivered at once and timed on their own as
                // "posted".
                QCoreApplication::sendPostedEvents();
                report("posted", index, t);
            }
            if (!g_skip.contains("fit")) {
                t = now();
                for (auto* m : w->findChildren<emk::MemoBox*>())
                    m->fitPendingLines();
                report("fit", index, t);
                QCoreApplication::processEvents();
            }
            const auto boxes = w->findChildren<emk::PictureBox*>();
            if (!g_skip.contains("pictures")) {
                t = now();
                // Loading starts in every box before any wait, so the loads can overlap. The wait
                // then blocks in the event loop until each box reports it is loaded.
                for (auto* b : boxes)
                    b->startLoading();
                report("pictures-start", index, t);
                t = now();
                for (auto* b : boxes)
                    while (!b->isLoaded())
                        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                report("pictures-wait", index, t);
                // An estimate of 4 bytes a pixel over each box's size, not the picture's own size:
                // a 200×160 box counts as 125.0 kB.
                long long bytes = 0;
                for (auto* b : boxes)
                    bytes += 4LL * b->width() * b->height();
                std::printf("picture-kB %d %.1f\n", index, bytes / 1024.0);
            }
            if (!g_skip.contains("render")) {
                t = now();
                // Rendered off screen at the window's device pixel ratio, so a high-resolution
                // screen is rendered at its full pixel count.
                QImage image(w->size() * w->devicePixelRatioF(),
                             QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(w->devicePixelRatioF());
                w->render(&image);
                // Naming "saveimage" adds work instead of leaving a step out. For the first window
                // it saves the whole render, and also a composite of its direct children, each
                // rendered at its own position over white.
                if (index == 0 && g_skip.contains("saveimage")) {
                    image.save("/tmp/render-hidden.png");
                    QImage whole(w->size(), QImage::Format_ARGB32_Premultiplied);
                    whole.fill(Qt::white);
                    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                        QPainter p(&whole);
                        c->render(&p, c->pos());
                    }
                    whole.save("/tmp/render-children.png");
                }
                report("render", index, t);
            }
            if (!g_skip.contains("store")) {
                t = now();
                QBackingStore* store = w->backingStore();
                store->resize(w->size());
                store->beginPaint(QRect(QPoint(), w->size()));
                // Naming "storepaint" likewise adds painting the window into the store; without
                // it, only the resize and an empty begin and end are timed.
                if (g_skip.contains("storepaint")) {
                    QPainter painter(store->paintDevice());
                    w->render(&painter);
                }
                store->endPaint();
                report("store", index, t);
            }
            if (!g_skip.contains("fakeshow")) {
                t = now();
                // With WA_DontShowOnScreen, show() and hide() run their whole path without
                // anything reaching the screen. The attribute is cleared again so that the later
                // openings do show.
                w->setAttribute(Qt::WA_DontShowOnScreen, true);
                w->show();
                report("fakeshow-show", index, t);
                t = now();
                w->hide();
                w->setAttribute(Qt::WA_DontShowOnScreen, false);
                report("fakeshow-hide", index, t);
            }
            w->setWindowModality(Qt::ApplicationModal);
            QCoreApplication::processEvents();
            windows.push_back(w);
        }
        {
            // Prints each of the four /proc values in the kB units /proc gives, as "mem-NAME 0
            // VALUE". If the file cannot be opened, nothing is read and no line is printed.
            QFile status(QStringLiteral("/proc/self/status"));
            status.open(QIODevice::ReadOnly);
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("VmHWM") || line.startsWith("VmRSS") ||
                    line.startsWith("RssShmem") || line.startsWith("RssAnon"))
                    std::printf(
                        "mem-%s 0 %s\n", line.left(line.indexOf(':')).constData(),
                        line.mid(line.indexOf(':') + 1).trimmed().split(' ').first().constData());
        }
        if (g_skip.contains("noopen")) {
            // _exit skips destructors and stdio's own flushing, so stdout is flushed first;
            // otherwise the printed lines could be lost.
            std::fflush(stdout);
            _exit(0);
        }
        bench::FrameWatcher& watcher = bench::FrameWatcher::instance();
        // Three rounds over all windows: round 0 is each window's first opening, and the other two
        // show what repeated openings cost.
        for (int round = 0; round < 3; ++round)
            for (int index = 0; index < emk::kPuzzleCount; ++index) {
                auto* w = windows[std::size_t(index)];
                // The time runs from before restart to the first frame on the server after that
                // point. A window with no frame within five seconds gets 0 back, so a negative
                // time is printed.
                const qint64 start = now();
                w->restart();
                emk::showModal(w->placement());
                const qint64 frame = watcher.waitForFrame(w, start);
                std::printf("%s %d %.4f\n", round == 0 ? "open-first" : "open-again", index,
                            (frame - start) / 1e6);
                // Each window is closed and given a turn of the event loop before the next one
                // opens.
                w->close();
                QCoreApplication::processEvents();
            }
        std::fflush(stdout);
        _exit(0);
    });
}

void installProbe()
{
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype at = arguments.indexOf(QStringLiteral("--breakdown"));
    if (at < 0)
        return;
    // The argument after --breakdown, if there is one, is read as a comma list: "fit,render"
    // leaves out those two steps.
    if (at + 1 < arguments.size())
        g_skip = arguments.at(at + 1).split(',');
    bench::FrameWatcher::instance().setFirstFrameHandler(breakdown);
}

} // namespace

// Runs installProbe while the application object is being constructed, so arguments() is already
// filled and the handler is in place before any window paints.
Q_COREAPP_STARTUP_FUNCTION(installProbe)
