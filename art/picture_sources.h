// Where each built-in picture comes from and which window boxes it is squeezed into.
#pragma once

#include "resources/picture_table.h"

#include <QList>
#include <QSize>
#include <QString>

namespace art {

// The SVG source under art/ of a drawing or the icon; empty for a vessel drawing.
QString svgSource(const emk::pictures::Picture& picture);

// The sizes of every box the windows stretch the picture into, for the previews.
QList<QSize> boxesOf(emk::pictures::Id picture);

} // namespace art
