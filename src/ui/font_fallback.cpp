// The system's fonts for characters outside the program's own, added as they are met.
#include "ui/font_fallback.h"

#include "platform/font_set.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QSet>

namespace emk {

bool holdFontsFor(const QString& text, const QFont& font)
{
    static QSet<QString> added;
    const QFontMetricsF metrics(font);
    bool any = false;
    for (const char32_t character : text.toUcs4()) {
        if (QChar::isSpace(character) || QChar::category(character) == QChar::Other_Control ||
            metrics.inFontUcs4(character))
            continue;
        const QString file = QString::fromStdString(
            systemFontFileFor(character, font.families().value(0).toStdString()));
        if (file.isEmpty() || added.contains(file))
            continue;
        added.insert(file);
        any = QFontDatabase::addApplicationFont(file) >= 0 || any;
    }
    return any;
}

} // namespace emk
