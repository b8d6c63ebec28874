// The modal show: Qt's application modality does all of it; nothing waits for the close.
#include "ui/modal_show.h"

#include "ui/accessible_renewal.h"
#include "ui/placement.h"

#include <QCloseEvent>
#include <QWidget>

namespace emk {

void showModal(Placement& placement)
{
    QWidget* window = placement.window();
    window->setWindowModality(Qt::ApplicationModal);
    renewAccessibleObjects(window);
    placement.show();
    window->raise();
    window->activateWindow();
}

void hideOnClose(QWidget* window, QCloseEvent* event)
{
    event->ignore();
    window->hide();
}

} // namespace emk
