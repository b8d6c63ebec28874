// The preparation's steps, each short, queued one at a time behind whatever input is waiting.
#include "ui/window_preparation.h"

#include "ui/memo_box.h"
#include "ui/picture_box.h"
#include "ui/placement.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QMoveEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace emk {
namespace {

// Small controls are painted a few to a step, and a backing store written a few rows to a step,
// for as long as this at most, unless one control alone takes longer.
constexpr qint64 kPaintingNanoseconds = 500'000;
// A window's backing store is written this many rows at a time.
constexpr int kStoreRows = 32;
// While a picture decodes on another core there is nothing to do here but look again.
constexpr int kPictureWaitMs = 1;

// Hidden until there is something to show, as an empty level bar or a scroll bar that is never
// needed, itself or inside such a control.
bool keptHidden(const QWidget* control, const QWidget* window)
{
    for (const QWidget* widget = control; widget && widget != window;
         widget = widget->parentWidget())
        if (widget->isWindow() ||
            (widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->isHidden()))
            return true;
    return false;
}

// A hidden widget keeps its geometry's events until it is shown or rendered. Rendering sends
// them as if the window were on screen, and a control that shows a child in answer (a table
// its scroll bar) would then give the hidden window a native window before it is placed, which
// opens it away from its place. So they are sent here, while the window is plainly hidden;
// answering them may set more.
void settleGeometry(QWidget* window)
{
    for (bool pending = true; pending;) {
        pending = false;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (widget->testAttribute(Qt::WA_PendingMoveEvent)) {
                widget->setAttribute(Qt::WA_PendingMoveEvent, false);
                QMoveEvent move(widget->pos(), QPoint());
                QCoreApplication::sendEvent(widget, &move);
                pending = true;
            }
            if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
                widget->setAttribute(Qt::WA_PendingResizeEvent, false);
                QResizeEvent resize(widget->size(), QSize());
                QCoreApplication::sendEvent(widget, &resize);
                pending = true;
            }
        }
    }
}

// Polished, its story fitted to its box and its geometry settled: what a window needs before
// anything of it is painted, ahead of its opening or at it.
void fitText(QWidget* window)
{
    window->ensurePolished();
    for (MemoBox* text : window->findChildren<MemoBox*>())
        text->fitPendingLines();
    settleGeometry(window);
}

// Painting a control once off screen makes what its first paint on screen would: the glyphs of
// its texts at its fonts, its text layouts, the style's drawings of its frames. Each control is
// painted without its children, which are painted at steps of their own: a table's cells, its
// headers and its scroll bar each take a while.
void paintOffScreen(QWidget* control)
{
    const qreal ratio = control->devicePixelRatioF();
    QImage image((QSizeF(control->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return;
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    control->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
}

// The system hands a backing store's memory over page by page as it is first written, which
// on a first opening takes as long as the paint itself. Written here with the window's
// background, a few rows a step, it is all handed over before the opening, whose paint covers
// every pixel of it before anything is shown. Returns whether the whole store is written.
bool writeStore(QWidget* window, int& written)
{
    QBackingStore* store = window->backingStore();
    if (!store)
        return true;
    const QSize size = store->size();
    const QColor background = window->palette().color(QPalette::Window);
    QElapsedTimer writing;
    writing.start();
    while (written < size.height() && writing.nsecsElapsed() < kPaintingNanoseconds) {
        const QRect rows(0, written, size.width(), std::min(kStoreRows, size.height() - written));
        store->beginPaint(rows);
        if (QPaintDevice* device = store->paintDevice()) {
            QPainter painter(device);
            painter.fillRect(rows, background);
        }
        store->endPaint();
        written += rows.height();
    }
    return written >= size.height();
}

} // namespace

WindowPreparation::WindowPreparation(int windowCount, Build build, QWidget* mainMenu)
    : QObject(mainMenu)
    , m_build(std::move(build))
    , m_windows(static_cast<std::size_t>(windowCount))
{
    setObjectName(QStringLiteral("windowPreparation"));
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &WindowPreparation::step);
    mainMenu->installEventFilter(this);
}

bool WindowPreparation::eventFilter(QObject* watched, QEvent* event)
{
    // The main menu's frame goes to the screen once every control of it is painted, before the
    // event loop turns again and the first step runs.
    if (event->type() == QEvent::Paint && !m_started) {
        watched->removeEventFilter(this);
        start();
    }
    return false;
}

void WindowPreparation::start()
{
    m_started = true;
#if defined(__GLIBC__)
    // A picture decodes at its full size on a pool thread before it is scaled to its box. Left
    // to itself, glibc raises the size from which it maps such blocks of their own to the
    // largest one freed so far, and keeps every later one in that thread's heap once freed: the
    // preparation, which decodes every window's pictures, would hold some 6 MiB it no longer
    // uses. A fixed size gives each such block back as it is freed. Start-up, which allocates
    // in large blocks too, is over by now.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    skipFinishedWindows();
    if (isFinished())
        emit finished();
    else
        m_timer.start(0);
}

void WindowPreparation::step()
{
    skipFinishedWindows();
    if (isFinished())
        return;
    ++m_stepsTaken;
    const bool waitForPicture = advance(static_cast<int>(m_next));
    skipFinishedWindows();
    if (isFinished())
        emit finished();
    else
        m_timer.start(waitForPicture ? kPictureWaitMs : 0);
}

void WindowPreparation::skipFinishedWindows()
{
    while (m_next < m_windows.size() && m_windows[m_next].stage == Stage::Done)
        ++m_next;
}

void WindowPreparation::build(Window& window, int number)
{
    window.placement = &m_build(number);
    window.widget = window.placement->window();
    window.stage = Stage::FitText;
}

bool WindowPreparation::advance(int number)
{
    Window& window = m_windows[static_cast<std::size_t>(number)];
    if (window.stage != Stage::Build && !window.widget) {
        window.stage = Stage::Done;
        return false;
    }
    switch (window.stage) {
    case Stage::Build:
        build(window, number);
        break;
    case Stage::FitText:
        fitText(window.widget);
        window.stage = Stage::StartPictures;
        break;
    case Stage::StartPictures:
        // One picture at a time, so that only one is ever held at full size while it decodes.
        for (PictureBox* picture : window.widget->findChildren<PictureBox*>())
            window.pictures << picture;
        window.stage = Stage::AwaitPictures;
        [[fallthrough]];
    case Stage::AwaitPictures:
        while (!window.pictures.isEmpty()) {
            PictureBox* picture = window.pictures.first();
            if (!picture) {
                window.pictures.removeFirst();
                continue;
            }
            picture->startLoading();
            if (!picture->loaded())
                return true;
            picture->takeLoaded();
            window.pictures.removeFirst();
        }
        for (QWidget* control : window.widget->findChildren<QWidget*>())
            if (!keptHidden(control, window.widget))
                window.unpainted << control;
        window.stage = Stage::Paint;
        break;
    case Stage::Paint: {
        QElapsedTimer painting;
        painting.start();
        do {
            QWidget* control = window.unpainted.isEmpty() ? nullptr : window.unpainted.takeFirst();
            if (control)
                paintOffScreen(control);
        } while (!window.unpainted.isEmpty() && painting.nsecsElapsed() < kPaintingNanoseconds);
        if (window.unpainted.isEmpty())
            window.stage = Stage::Place;
        break;
    }
    case Stage::Place:
        window.placement->placeAhead();
        if (QBackingStore* store = window.widget->backingStore())
            store->resize(window.widget->size());
        window.stage = Stage::Store;
        break;
    case Stage::Store:
        if (writeStore(window.widget, window.storeWritten))
            window.stage = Stage::Done;
        break;
    case Stage::Done:
        break;
    }
    return false;
}

QWidget* WindowPreparation::readyToOpen(int number)
{
    Window& window = m_windows.at(static_cast<std::size_t>(number));
    if (window.stage == Stage::Build)
        build(window, number);
    if (window.stage == Stage::FitText)
        fitText(window.widget);
    // The pictures' decoding starts as the window is shown, and the show paints it.
    window.pictures.clear();
    window.unpainted.clear();
    window.stage = Stage::Done;
    QWidget* widget = window.widget;
    if (m_started && !isFinished()) {
        skipFinishedWindows();
        if (isFinished()) {
            m_timer.stop();
            emit finished();
        }
    }
    return widget;
}

} // namespace emk
