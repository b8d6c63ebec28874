// Where a window opens: at its designed position, unless the screen is too small for it there.
#pragma once

#include <QMargins>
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

// Shows a top-level window at its designed position, or as near as its screen allows; placed
// again once the window manager has framed it, should its frame be other than expected.
void showPlaced(QWidget* window, QPoint designedPosition);

// Makes the native window of a window never shown, at the place showPlaced would give it now,
// so that its first show has that much less to do. Nothing is shown.
void placeAhead(QWidget* window, QPoint designedPosition);

} // namespace emk
