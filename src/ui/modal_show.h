// Shows a window application-modal at its designed position, or as near as the screen allows.
#pragma once

#include <QPoint>

class QWidget;

namespace emk {

// While the window is open no other window of the program takes input; its close box hides it.
void showModal(QWidget* window, QPoint designedPosition);

} // namespace emk
