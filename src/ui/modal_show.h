// Shows a window application-modal at its designed position, or as near as the screen allows.
#pragma once

class QCloseEvent;
class QWidget;

namespace emk {

class Placement;

// While the window is open no other window of the program takes input. Its close box hides it
// (each such window's closeEvent), so that its native window is kept for the next opening.
void showModal(Placement& placement);

// What a modal window's close box does: the close refused and the window hidden. Qt destroys a
// window's native window when its close is accepted, so every opening would make a new one.
void hideOnClose(QWidget* window, QCloseEvent* event);

} // namespace emk
