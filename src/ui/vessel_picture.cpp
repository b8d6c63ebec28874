// The vessel's accessible name and value follow its litres; the picture stays as it is.
#include "ui/vessel_picture.h"

#include "ui/spoken_texts.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace emk {
namespace {

// A picture whose name says the vessel's letter and litres, which screen readers speak in
// their flat review and mouse review; as a progress bar it would be read as a bare percentage.
// Its value is there for readers that ask for one.
class VesselAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit VesselAccessible(VesselPicture* vessel)
        : QAccessibleWidget(vessel, QAccessible::Graphic)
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
    // The name and value are there for whoever asks; a change is told by the window's spoken
    // announcement, which names the vessel. A value change of its own Orca would speak as a
    // bare percentage, and only every ten seconds below 100.
    setAccessibleName(spoken::vessel(m_letter, litres, m_capacity));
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
