// Background, fonts and text colours, resolved once for every window.
#include "ui/look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

// Outside every namespace, as Qt's resource initialiser must be called.
static void initEmbeddedFonts()
{
    Q_INIT_RESOURCE(fonts);
}

namespace emk::look {
namespace {

// The designs are measured in Arial: Arial where it is installed (every Windows desktop), else
// a family drawn in its metrics, else the Liberation Sans the program carries. Elsewhere
// fontconfig would answer "Arial" with whatever it has, and texts would no longer fit.
const char* const kArialMetricFamilies[] = {"Arial", "Liberation Sans", "Arimo"};
const char* const kEmbeddedFaces[] = {":/fonts/LiberationSans-Regular.ttf",
                                      ":/fonts/LiberationSans-Bold.ttf"};

QString resolveArialFamily()
{
    const QStringList installed = QFontDatabase::families();
    for (const char* family : kArialMetricFamilies)
        if (installed.contains(QLatin1String(family), Qt::CaseInsensitive))
            return QString::fromLatin1(family);
    initEmbeddedFonts();
    QString embedded;
    for (const char* face : kEmbeddedFaces) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(face));
        if (id >= 0 && embedded.isEmpty())
            embedded = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    return embedded.isEmpty() ? QStringLiteral("Arial") : embedded;
}

QColor backgroundFor(const QColor& tooltipBase)
{
    const QColor designed(colours::kBackground);
    // Without a desktop theme (plain X11, Xvfb, offscreen) Qt answers with its own #ffffdc.
    if (tooltipBase == QColor(0xff, 0xff, 0xdc))
        return designed;
    // The texts keep their fixed dark red, green and blue, which a dark desktop would swallow.
    if (tooltipBase.lightnessF() < 0.5)
        return designed;
    return tooltipBase;
}

} // namespace

QColor windowBackground()
{
    return backgroundFor(QApplication::palette().color(QPalette::ToolTipBase));
}

QString arialFamily()
{
    // Resolved, and the embedded faces registered, once: at the first window built.
    static const QString family = resolveArialFamily();
    return family;
}

QFont arial(int pixelSize, QFont::Weight weight, bool italic)
{
    QFont font(arialFamily());
    font.setPixelSize(pixelSize);
    // A stand-in keeps its design advances whatever hinting the machine's fontconfig asks for:
    // full hinting rounds every glyph and "12-литровый" no longer fits its column.
    if (font.family() != QLatin1String(kArialMetricFamilies[0]))
        font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setWeight(weight);
    font.setItalic(italic);
    return font;
}

void applyWindowLook(QWidget* window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, windowBackground());
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setFont(arial(kWindowFontPixels));
}

void setTextLook(QWidget* control, const QFont& font, QRgb colour)
{
    control->setFont(font);
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, QColor(colour));
    palette.setColor(QPalette::Text, QColor(colour));
    control->setPalette(palette);
}

} // namespace emk::look
