// The sizing waits in an event filter that removes itself once it has run.
#include "ui/size_when_shown.h"

#include <QEvent>
#include <QLabel>

namespace emk {
namespace {

class SizeToTextWhenShown : public QObject {
public:
    explicit SizeToTextWhenShown(QLabel* label)
        : QObject(label)
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            static_cast<QLabel*>(watched)->adjustSize();
            deleteLater();
        }
        return false;
    }
};

} // namespace

void sizeToTextWhenShown(QLabel* label)
{
    new SizeToTextWhenShown(label);
}

} // namespace emk
