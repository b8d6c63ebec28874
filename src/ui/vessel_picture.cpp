// The vessel's accessible name and value follow its litres; the picture stays as it is.
#include "ui/vessel_picture.h"

#include "ui/spoken_texts.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace emk {
namespace {

class VesselAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit VesselAccessible(VesselPicture* vessel)
        : QAccessibleWidget(vessel, QAccessible::ProgressBar)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return vessel()->litres(); }
    void setCurrentValue(const QVariant&) override {} // the pupil pours with the buttons
    QVariant maximumValue() const override { return vessel()->capacity(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    VesselPicture* vessel() const { return static_cast<VesselPicture*>(widget()); }
};

QAccessibleInterface* vesselFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(VesselPicture::staticMetaObject.className()) &&
        object->isWidgetType())
        return new VesselAccessible(static_cast<VesselPicture*>(object));
    return nullptr;
}

} // namespace

VesselPicture::VesselPicture(pictures::Id picture, const QRect& box, const QString& letter,
                             int capacity, QWidget* parent)
    : PictureBox(picture, box, parent)
    , m_letter(letter)
    , m_capacity(capacity)
{
}

void VesselPicture::showLitres(int litres)
{
    if (litres == m_litres)
        return;
    m_litres = litres;
    setAccessibleName(spoken::vessel(m_letter, litres, m_capacity));
    QAccessibleValueChangeEvent event(this, litres);
    QAccessible::updateAccessibility(&event);
}

void installVesselAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(vesselFactory);
        return true;
    }();
    (void)installed;
}

} // namespace emk
