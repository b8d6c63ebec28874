// Every picture the program embeds: where it comes from, where it goes, its size and its boxes.
#pragma once

#include <QList>
#include <QSize>
#include <QString>

namespace art {

enum class Source { Vessel, Svg, Icon };

struct Picture {
    Source source;
    QString input;      // SVG file under art/, empty for a vessel drawing
    QString output;     // file under resources/; its extension chooses PNG or JPEG
    QSize size;         // pixel size of the output
    bool progressive;   // JPEG written in progressive scans
    int vesselBottom;   // first row of a vessel drawing's bottom band, 0 otherwise
    QList<QSize> boxes; // the picture boxes the windows squeeze it into, for the previews
};

const QList<Picture>& pictures();

} // namespace art
