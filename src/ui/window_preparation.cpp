// The preparation's jobs, each short, run a few at a time behind whatever input is waiting.
#include "ui/window_preparation.h"

#include "platform/runtime_start.h"
#include "ui/memo_box.h"
#include "ui/picture_box.h"
#include "ui/placement.h"

#include <QBackingStore>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace emk {
namespace {

// A turn runs jobs for as long as this, and then the one it started last to its end: input that
// comes meanwhile waits no longer than that.
constexpr qint64 kTurnNanoseconds = 1'000'000;
// A window's backing store is written this many rows to a job.
constexpr int kStoreRows = 32;

// Polished and its story fitted to its box: what a window needs before anything of it is
// painted, ahead of its opening or at it.
void fitText(QWidget* window)
{
    window->ensurePolished();
    for (MemoBox* text : window->findChildren<MemoBox*>())
        text->fitPendingLines();
}

// Painting a control once off screen makes what its first paint on screen would: the glyphs of
// its texts at its fonts, its text layouts, the style's drawings of its frames. Each control is
// painted without its children, which have jobs of their own: a table's cells, its headers and
// its scroll bar each take a while.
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
// background, it is all handed over before the opening, whose paint covers every pixel of it
// before anything is shown.
void writeStore(QWidget* window, int firstRow)
{
    QBackingStore* store = window->backingStore();
    if (!store)
        return;
    const QSize size = store->size();
    const QRect rows(0, firstRow, size.width(), std::min(kStoreRows, size.height() - firstRow));
    store->beginPaint(rows);
    if (QPaintDevice* device = store->paintDevice()) {
        QPainter painter(device);
        painter.fillRect(rows, window->palette().color(QPalette::Window));
    }
    store->endPaint();
}

} // namespace

WindowPreparation::WindowPreparation(QWidget* mainMenu)
    : QObject(mainMenu)
{
    setObjectName(QStringLiteral("windowPreparation"));
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &WindowPreparation::runJobs);
    mainMenu->installEventFilter(this);
}

bool WindowPreparation::eventFilter(QObject* watched, QEvent* event)
{
    // The main menu's frame goes to the screen once every control of it is painted, before the
    // event loop turns again and the first job runs.
    if (event->type() == QEvent::Paint && !m_started) {
        watched->removeEventFilter(this);
        start();
    }
    return false;
}

WindowPreparation::Turn WindowPreparation::add(Build build)
{
    m_builds.push_back(std::move(build));
    m_placements.push_back(nullptr);
    return Turn{m_builds.size() - 1};
}

void WindowPreparation::start()
{
    m_started = true;
    // Start-up, which allocates in large blocks too, is over by now; the pictures' decoding
    // is not.
    giveBackLargeBlocks();
    for (int window = 0; window < int(m_placements.size()); ++window)
        if (!m_placements[std::size_t(window)])
            m_jobs.push_back({window, Kind::Build, nullptr, 0});
    if (m_jobs.empty())
        emit finished();
    else
        schedule();
}

void WindowPreparation::schedule()
{
    if (!m_jobs.empty() && m_awaitedWindow < 0)
        m_timer.start(0);
}

void WindowPreparation::runJobs()
{
    QElapsedTimer turn;
    turn.start();
    while (!m_jobs.empty() && m_awaitedWindow < 0 && turn.nsecsElapsed() < kTurnNanoseconds) {
        const Job job = m_jobs.front();
        m_jobs.pop_front();
        ++m_jobsDone;
        if (run(job))
            m_awaitedWindow = job.window;
    }
    if (m_jobs.empty())
        emit finished();
    else
        schedule();
}

bool WindowPreparation::run(const Job& job)
{
    Placement* placement = m_placements[std::size_t(job.window)];
    switch (job.kind) {
    case Kind::Build:
        build(job.window);
        m_jobs.push_front({job.window, Kind::Place, nullptr, 0});
        return false;
    case Kind::Place: {
        QWidget* window = placement->window();
        fitText(window);
        // Placed before anything of it is painted: the paint sends the geometry events a hidden
        // window keeps, and a control may show a child in answer (a table its scroll bar),
        // which would make the window's native window wherever it stands.
        placement->placeAhead();
        if (QBackingStore* store = window->backingStore())
            store->resize(window->size());
        const std::vector<Job> next = jobsOnceCreated(job.window);
        m_jobs.insert(m_jobs.begin(), next.begin(), next.end());
        return false;
    }
    case Kind::Picture: {
        auto* picture = static_cast<PictureBox*>(job.control.data());
        if (!picture)
            return false;
        // One picture at a time, so that only one is ever held at full size while it decodes.
        picture->startLoading();
        if (picture->isLoaded())
            return false;
        connect(
            picture, &PictureBox::loaded, this,
            [this, window = job.window] {
                if (m_awaitedWindow == window) {
                    m_awaitedWindow = -1;
                    schedule();
                }
            },
            Qt::SingleShotConnection);
        return true;
    }
    case Kind::Paint:
        // Only what the window's show will show: not an empty level bar, a scroll bar that is
        // never needed, a menu.
        if (job.control && job.control->isVisibleTo(placement->window()))
            paintOffScreen(job.control);
        return false;
    case Kind::Store:
        writeStore(placement->window(), job.firstRow);
        return false;
    }
    return false;
}

void WindowPreparation::build(int window)
{
    m_placements[std::size_t(window)] = &m_builds[std::size_t(window)]();
}

std::vector<WindowPreparation::Job> WindowPreparation::jobsOnceCreated(int window) const
{
    QWidget* widget = m_placements[std::size_t(window)]->window();
    std::vector<Job> jobs;
    for (PictureBox* picture : widget->findChildren<PictureBox*>())
        jobs.push_back({window, Kind::Picture, picture, 0});
    for (QWidget* control : widget->findChildren<QWidget*>())
        jobs.push_back({window, Kind::Paint, control, 0});
    const QBackingStore* store = widget->backingStore();
    for (int row = 0; store && row < store->size().height(); row += kStoreRows)
        jobs.push_back({window, Kind::Store, nullptr, row});
    return jobs;
}

void WindowPreparation::readyToOpen(Turn turn)
{
    const int number = int(turn);
    if (!m_placements[std::size_t(number)])
        build(number);
    fitText(m_placements[std::size_t(number)]->window());
    drop(number);
}

void WindowPreparation::drop(int window)
{
    const bool wasFinished = isFinished();
    std::erase_if(m_jobs, [window](const Job& job) { return job.window == window; });
    if (m_awaitedWindow == window)
        m_awaitedWindow = -1;
    if (!m_started || wasFinished)
        return;
    if (m_jobs.empty()) {
        m_timer.stop();
        emit finished();
    } else {
        schedule();
    }
}

} // namespace emk
