// Where a window opens: at its designed position, unless the screen is too small for it there.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

namespace emk {

// The top left for a window frame so that it lies whole inside the available area, moved no
// further than it must; a frame that fits keeps its place.
QPoint wholeInside(const QRect& frame, const QRect& available);

// The same for a window whose frame is `margins` around a client of `clientSize`: the
// position is the frame's top left, as Qt's and the window manager's are.
QPoint framedPosition(QPoint designed, QSize clientSize, const QMargins& margins,
                      const QRect& available);

// One top-level window's place: its designed position, whether its native window was made
// before its first show, and, from each show until the window manager has framed it, the watch
// that places it again by the frame it got. A child of its window.
class Placement : public QObject {
public:
    Placement(QWidget* window, QPoint designedPosition);

    QWidget* window() const { return m_window; }
    QPoint designedPosition() const { return m_designedPosition; }

    // Makes the native window of a window never shown, at the place show() would give it now,
    // so that its first show has that much less to do. Nothing is shown.
    void placeAhead();
    // Shows the window at its designed position, or as near as its screen allows; placed again
    // once the window manager has framed it, should its frame be other than expected.
    void show();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* const m_window;
    const QPoint m_designedPosition;
    bool m_placedAhead = false;
    bool m_watchingFrame = false;
};

} // namespace emk
