// The modal show: Qt's application modality does all of it; nothing waits for the close.
#include "ui/modal_show.h"

#include "ui/accessible_renewal.h"
#include "ui/placement.h"

#include <QCloseEvent>
#include <QWidget>

namespace emk {
namespace {

// Qt destroys a window's native window when a close is accepted, so every opening would make
// a new one; a close refused and turned into a hide keeps it for the next opening.
class HideOnClose : public QObject {
public:
    explicit HideOnClose(QWidget* window)
        : QObject(window)
    {
        setObjectName(name());
        window->installEventFilter(this);
    }
    static QString name() { return QStringLiteral("hideOnClose"); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        static_cast<QWidget*>(watched)->hide();
        return true;
    }
};

} // namespace

void showModal(QWidget* window, QPoint designedPosition)
{
    if (!window->findChild<QObject*>(HideOnClose::name(), Qt::FindDirectChildrenOnly))
        new HideOnClose(window);
    window->setWindowModality(Qt::ApplicationModal);
    renewAccessibleObjects(window);
    showPlaced(window, designedPosition);
    window->raise();
    window->activateWindow();
}

} // namespace emk
