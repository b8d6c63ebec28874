// Gives a window or a control a new accessible object, which a screen reader meets afresh.
#pragma once

class QWidget;

namespace emk {

// A screen reader keeps what it once learned of each accessible object, and Qt tells it when
// an object starts or stops showing but never when it becomes visible. A control the reader
// met while its window was hidden (made ahead, or closed) would stay invisible to its flat
// review and mouse review for good. Called just before the window is shown, while the reader
// cannot ask anything, so that it meets every control afresh once it is on screen.
void renewAccessibleObjects(QWidget* window);

// The control alone. Orca 48 keeps the description it last read of each object for up to two
// seconds and reads it again from memory, whatever Qt has told it since: a control whose
// description changed is read afresh only as a new object.
void renewAccessibleObject(QWidget* control);

} // namespace emk
