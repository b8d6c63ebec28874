// Background, fonts and text colours, resolved once for every window.
#include "ui/look.h"

#include "platform/font_set.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMenuBar>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

#ifdef EMK_EMBEDDED_FONTS
// Outside every namespace, as Qt's resource initialiser must be called.
static void initEmbeddedFonts()
{
    Q_INIT_RESOURCE(fonts);
}
#endif

namespace emk::look {
namespace {

// The designs are measured in Arial: Arial where it is installed (every Windows desktop), else
// a family drawn in its metrics, else the Liberation Sans the program carries, if it was built
// to carry it. Elsewhere fontconfig would answer "Arial" with whatever it has, and texts would
// no longer fit.
const char* const kArialMetricFamilies[] = {"Arial", "Liberation Sans", "Arimo"};
#ifdef EMK_EMBEDDED_FONTS
const char* const kEmbeddedFaces[] = {":/fonts/LiberationSans-Regular.ttf",
                                      ":/fonts/LiberationSans-Bold.ttf"};
#endif

// The texts in fixed colours; each is readable on the designed background.
const QRgb kFixedTextColours[] = {colours::kGreen, colours::kBlue, colours::kDarkRed,
                                  colours::kDesktopBlue};
// What WCAG asks of a text of our sizes against what lies behind it.
constexpr double kLeastContrast = 4.5;

double relativeLuminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

bool readableOn(const QColor& text, const QColor& background)
{
    return contrastRatio(text.rgb(), background.rgb()) >= kLeastContrast;
}

// Whether the windows' background is the theme's tooltip colour: only where the theme has one
// of its own (without a desktop theme, on plain X11, Xvfb or offscreen, Qt answers with its
// #ffffdc) and every fixed colour and the theme's tooltip text stay readable on it. A dark
// or mid-grey one would swallow the dark red, green and blue.
bool themeBackgroundKept(const QPalette& desktop)
{
    const QColor tooltipBase = desktop.color(QPalette::ToolTipBase);
    if (tooltipBase == QColor(0xff, 0xff, 0xdc) ||
        !readableOn(desktop.color(QPalette::ToolTipText), tooltipBase))
        return false;
    return std::all_of(std::begin(kFixedTextColours), std::end(kFixedTextColours),
                       [&](QRgb text) { return readableOn(QColor(text), tooltipBase); });
}

// What the program draws in: Arial or its stand-ins, and the desktop's fonts of the controls
// the program leaves in them (the menu bar, the note's context menu, the default).
DrawnFamilies drawnFamilies()
{
    DrawnFamilies drawn;
    drawn.designed.assign(std::begin(kArialMetricFamilies), std::end(kArialMetricFamilies));
    QStringList desktop;
    for (const char* control : {"QMenuBar", "QMenu"})
        desktop += QApplication::font(control).families();
    desktop += QApplication::font().families();
    desktop.removeDuplicates();
    for (const QString& family : std::as_const(desktop))
        drawn.desktop.push_back(family.toStdString());
    return drawn;
}

QString resolveArialFamily()
{
    // Before Qt's font database is first read, which the families' list below does.
    holdOnlyFontsOf(drawnFamilies());
    const QStringList installed = QFontDatabase::families();
    for (const char* family : kArialMetricFamilies)
        if (installed.contains(QLatin1String(family), Qt::CaseInsensitive))
            return QString::fromLatin1(family);
    QString embedded;
#ifdef EMK_EMBEDDED_FONTS
    initEmbeddedFonts();
    for (const char* face : kEmbeddedFaces) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(face));
        if (id >= 0 && embedded.isEmpty())
            embedded = QFontDatabase::applicationFontFamilies(id).value(0);
    }
#endif
    return embedded.isEmpty() ? QStringLiteral("Arial") : embedded;
}

QColor backgroundFor(const QPalette& desktop)
{
    return themeBackgroundKept(desktop) ? desktop.color(QPalette::ToolTipBase)
                                        : QColor(colours::kBackground);
}

// Texts drawn straight on that background, as the menu bar's: the theme's tooltip text where
// the background is the theme's; the pale yellow was designed under black.
QColor windowTextFor(const QPalette& desktop)
{
    return themeBackgroundKept(desktop) ? desktop.color(QPalette::ToolTipText) : QColor(Qt::black);
}

} // namespace

double contrastRatio(QRgb a, QRgb b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor windowBackground()
{
    return backgroundFor(QApplication::palette());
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
    // The designs' texts fit in the font's design advances, whatever hinting the machine's
    // fontconfig asks for: full hinting rounds every glyph and "12-литровый" no longer fits its
    // column. Arial's own hinting rounds the same way as its stand-ins'.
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

void applyMenuBarLook(QMenuBar* bar)
{
#ifdef Q_OS_WASM
    // The page has no desktop to ask, and Qt's web platform would answer with its own larger
    // default, making the bar and the main menu taller than designed: it takes the face and
    // size a Debian desktop draws menu bars in, DejaVu Sans at 9 points (12 px), which that
    // platform carries.
    QFont menuFont(QStringLiteral("DejaVu Sans"));
    menuFont.setPixelSize(12);
    bar->setFont(menuFont);
#else
    bar->setFont(QApplication::font(bar)); // the desktop's menu font, not the window's 16 px
#endif
    // The bar is drawn on its window's background, whose colour may not be the theme's.
    QPalette palette = bar->palette();
    const QColor text = windowTextFor(QApplication::palette());
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::WindowText, text);
    bar->setPalette(palette);
}

void setTextLook(QWidget* control, const QFont& font, QRgb colour)
{
    control->setFont(font);
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, QColor(colour));
    palette.setColor(QPalette::Text, QColor(colour));
    // A text box of a dark theme gets the white the fixed colours were designed on.
    if (!readableOn(QColor(colour), palette.color(QPalette::Base)))
        palette.setColor(QPalette::Base, Qt::white);
    control->setPalette(palette);
}

} // namespace emk::look
