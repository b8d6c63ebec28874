#include "ui/menu_bars.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace emk {
#ifndef Q_OS_WIN
namespace {

// The desktop's own style, less one icon. Every menu bar makes its overflow button at once,
// and the button's arrow, read from a file whose format is guessed, loads every image plugin
// Qt has (SVG's with its library) at every start. The main menu's bar holds one item in a
// window of fixed width and never overflows, so the arrow is never drawn.
class WithoutOverflowArrow : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton ||
            icon == SP_ToolBarVerticalExtensionButton)
            return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

} // namespace
#endif

void prepareMenuBars()
{
    // The menu bar is part of the main menu's design, inside its frame; asking the desktop for
    // a global menu bar instead would also wait on a bus call at every start.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
#ifndef Q_OS_WIN
    // The style the desktop, QT_STYLE_OVERRIDE or -style chose, wrapped once per run. The
    // Windows build carries the JPEG plugin alone, so there the arrow costs next to nothing and
    // the native style is left as it is.
    QStyle* chosen = QApplication::style();
    if (!dynamic_cast<WithoutOverflowArrow*>(chosen))
        QApplication::setStyle(new WithoutOverflowArrow(QStyleFactory::create(chosen->name())));
#endif
}

} // namespace emk
