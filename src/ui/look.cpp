// Background, fonts and text colours, resolved once for every window.
#include "ui/look.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace emk::look {

QColor windowBackground()
{
    // Without a desktop theme (plain X11, Xvfb, offscreen) Qt answers with its own #ffffdc;
    // the program's windows are designed on 255, 255, 225.
    const QColor themed = QApplication::palette().color(QPalette::ToolTipBase);
    return themed == QColor(0xff, 0xff, 0xdc) ? QColor(255, 255, 225) : themed;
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
