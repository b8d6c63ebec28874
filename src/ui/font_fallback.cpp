// The system's fonts for characters outside the program's own, added as they are met.
#include "ui/font_fallback.h"

#include "platform/font_set.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QSet>

#include <string>

namespace emk {

bool holdFontsFor(const QString& text, const QFont& font)
{
    // Each character looked for once: one without a font of its own stays a box.
    static QSet<char32_t> lookedFor;
    static QSet<QString> added;
    const QFontMetricsF metrics(font);
    std::u32string uncovered;
    for (const char32_t character : text.toUcs4())
        if (!QChar::isSpace(character) && QChar::category(character) != QChar::Other_Control &&
            !lookedFor.contains(character) && !metrics.inFontUcs4(character)) {
            lookedFor.insert(character);
            uncovered += character;
        }
    if (uncovered.empty())
        return false;
    bool any = false;
    for (const std::string& found :
         systemFontFilesFor(uncovered, font.families().value(0).toStdString())) {
        const QString file = QString::fromStdString(found);
        if (file.isEmpty() || added.contains(file))
            continue;
        added.insert(file);
        any = QFontDatabase::addApplicationFont(file) >= 0 || any;
    }
    return any;
}

} // namespace emk
