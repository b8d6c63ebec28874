// The modal show: Qt's application modality does all of it; nothing waits for the close.
#include "ui/modal_show.h"

#include "ui/placement.h"

#include <QCloseEvent>
#include <QWidget>

namespace emk {

void showModal(Placement& placement)
{
    QWidget* window = placement.window();
    window->setWindowModality(Qt::ApplicationModal);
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
