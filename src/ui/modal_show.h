// Shows a window application-modal and waits, in a nested event loop, until it is hidden.
#pragma once

#include <QPoint>

class QWidget;

namespace emk {

// While the window is open no other window of the program takes input; its close box hides
// it, and then this returns.
void showModal(QWidget* window, QPoint designedPosition);

} // namespace emk
