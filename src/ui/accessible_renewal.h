// Gives a window and its controls new accessible objects before it is shown again.
#pragma once

class QWidget;

namespace emk {

// A screen reader keeps what it once learned of each accessible object, and Qt tells it when
// an object starts or stops showing but never when it becomes visible. A control the reader
// met while its window was hidden (made ahead, or closed) would stay invisible to its flat
// review and mouse review for good. Called just before the window is shown, while the reader
// cannot ask anything, so that it meets every control afresh once it is on screen.
void renewAccessibleObjects(QWidget* window);

} // namespace emk
