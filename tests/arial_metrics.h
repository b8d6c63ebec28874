// Whether a control really draws in Arial's metrics, whichever family stands in for Arial here.
#pragma once

#include <QFont>
#include <QFontInfo>
#include <QStringList>

namespace emk::test {

// Arial itself, or a family made to its metrics; and the font asked for is the one drawn, not
// one that fontconfig put in its place.
inline bool drawsInArialMetrics(const QFont& font)
{
    const QStringList families = {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                  QStringLiteral("Arimo")};
    return families.contains(font.family()) && QFontInfo(font).family() == font.family();
}

} // namespace emk::test
