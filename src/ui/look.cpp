// Background, fonts and text colours, resolved once for every window.
#include "ui/look.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace emk::look {

QColor windowBackground()
{
    return backgroundFor(QApplication::palette().color(QPalette::ToolTipBase));
}

QColor backgroundFor(const QColor& tooltipBase)
{
    const QColor designed(255, 255, 225);
    // Without a desktop theme (plain X11, Xvfb, offscreen) Qt answers with its own #ffffdc.
    if (tooltipBase == QColor(0xff, 0xff, 0xdc))
        return designed;
    // The texts keep their fixed dark red, green and blue, which a dark desktop would swallow.
    if (tooltipBase.lightnessF() < 0.5)
        return designed;
    return tooltipBase;
}

QFont arial(int pixelSize, QFont::Weight weight, bool italic)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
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
