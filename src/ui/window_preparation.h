// Readies the windows the main menu opens while the program waits for the pupil, one short step
// per turn of the event loop, so that each first opening costs what a later one does.
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace emk {

class PictureBox;
class Placement;

// Starts after the main menu's first frame. Each window is built, its text fitted, its pictures
// decoded and scaled at its pixel ratio, and its controls painted once off screen, so that the
// glyphs and the text layouts are made; then its native window is made where it will open, and
// its backing store, whose memory the system hands over page by page as it is first written,
// is written once. Each step is one turn of the event loop, and a click that comes meanwhile is
// handled at the end of the step. The windows stay hidden; an opening shows each as it would
// have shown one just built.
class WindowPreparation : public QObject {
    Q_OBJECT

public:
    // Builds window `number` (0 … count − 1), which the caller keeps, and gives its placement;
    // called once for each.
    using Build = std::function<Placement&(int number)>;

    // A child of the main menu, which it waits to see painted.
    WindowPreparation(int windowCount, Build build, QWidget* mainMenu);

    // The window built, with the steps it still lacks done now, short of what its opening does
    // anyway: decoding waits for no picture and nothing is painted. Its preparation ends here.
    QWidget* readyToOpen(int number);

    bool isFinished() const { return m_next >= m_windows.size(); }
    // How many steps have run so far.
    int stepsTaken() const { return m_stepsTaken; }

signals:
    // Every window prepared, or opened before it was.
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Stage { Build, FitText, StartPictures, AwaitPictures, Paint, Place, Store, Done };

    struct Window {
        QPointer<QWidget> widget;
        Placement* placement = nullptr;
        Stage stage = Stage::Build;
        QList<QPointer<PictureBox>> pictures;
        // The controls still to paint, each at a step of its own.
        QList<QPointer<QWidget>> unpainted;
        // How far down the backing store has been written.
        int storeWritten = 0;
    };

    void start();
    void step();
    // Runs the next step of the window; returns whether the next one must wait for a picture.
    bool advance(int number);
    void build(Window& window, int number);
    void skipFinishedWindows();

    Build m_build;
    std::vector<Window> m_windows;
    std::size_t m_next = 0; // the first window not prepared yet
    QTimer m_timer;
    int m_stepsTaken = 0;
    bool m_started = false;
};

} // namespace emk
