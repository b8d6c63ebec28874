// Readies the windows the main menu opens while the program waits for the pupil: a queue of
// small jobs, a few to each turn of the event loop, so that a first opening has little more to
// do than a later one.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <vector>

namespace emk {

class Placement;

// Starts after the main menu's first frame. Each window in turn is built; polished, its story
// fitted, and its native window made where it will open; its pictures decoded and scaled on
// Qt's pool at its pixel ratio, one at a time; each of its controls painted once off screen,
// which makes the glyphs, text layouts and style drawings its first paint uses; and its
// backing store, whose memory the system hands over page by page as it is first written,
// written once. One zero-time timer runs the jobs in order, as many to a turn as fit in a short
// budget, and waits while a picture decodes until the picture says it is in. The windows stay
// hidden; an opening shows each as it would show one just built.
class WindowPreparation : public QObject {
    Q_OBJECT

public:
    // Builds the window, which the caller keeps, and gives its placement; called once.
    using Build = std::function<Placement&()>;
    // A window's place in the order of preparation.
    enum class Turn : std::size_t {};

    // A child of the main menu, which it waits to see painted.
    explicit WindowPreparation(QWidget* mainMenu);

    // The window is prepared after those added before it.
    Turn add(Build build);

    // The window about to open: built now if it was not, polished and its story fitted; the
    // rest of its jobs are dropped, for its show does them (its pictures decode at its first
    // paint).
    void readyToOpen(Turn turn);

    bool isFinished() const { return m_started && m_jobs.empty(); }
    // How many jobs have run so far.
    int jobsDone() const { return m_jobsDone; }

signals:
    // Every window prepared, or opened before it was.
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Kind { Build, Place, Picture, Paint, Store };
    struct Job {
        int window;
        Kind kind;
        QPointer<QWidget> control; // the picture or control, for those jobs
        int firstRow = 0;          // the store's rows written, for that job
    };

    void start();
    void runJobs();
    // Runs the job; returns whether the queue must wait for a picture.
    bool run(const Job& job);
    void build(int window);
    // The jobs that follow a window's placing, once its controls are all there.
    std::vector<Job> jobsOnceCreated(int window) const;
    void drop(int window);
    void schedule();

    std::vector<Build> m_builds;
    std::vector<Placement*> m_placements; // null until the window is built
    std::deque<Job> m_jobs;
    QTimer m_timer;
    int m_awaitedWindow = -1; // the window whose picture decodes now
    int m_jobsDone = 0;
    bool m_started = false;
};

} // namespace emk
