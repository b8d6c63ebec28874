// The modal show: Qt's application modality does all of it; nothing waits for the close.
#include "ui/modal_show.h"

#include "ui/placement.h"

#include <QWidget>

namespace emk {

void showModal(QWidget* window, QPoint designedPosition)
{
    window->setWindowModality(Qt::ApplicationModal);
    placeWindow(window, designedPosition);
    window->show();
    placeWindow(window, designedPosition); // again, now that the frame's size is known
    window->raise();
    window->activateWindow();
}

} // namespace emk
