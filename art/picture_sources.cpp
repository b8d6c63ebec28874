// Each picture's source file, and its boxes as the windows' layouts place them.
#include "picture_sources.h"

#include "content/catalogue.h"
#include "layout/about_layout.h"
#include "layout/puzzle_layout.h"

#include <QFileInfo>

namespace art {

// Vessel drawings are drawn in code, so they have no SVG source, and every icon size shares one
// source. A drawing's source keeps its file name without the last suffix: "pictures/story3a.png"
// gives "pictures/story3a.svg".
QString svgSource(const emk::pictures::Picture& picture)
{
    using emk::pictures::Source;
    switch (picture.source) {
    case Source::Vessel:
        return {};
    case Source::Icon:
        return QStringLiteral("icon.svg");
    case Source::Drawing:
        break;
    }
    // picture.file is read as Latin-1 from its data and size, so it need not end in a null.
    const QString file = QString::fromLatin1(picture.file.data(), qsizetype(picture.file.size()));
    return QStringLiteral("pictures/%1.svg").arg(QFileInfo(file).completeBaseName());
}

QList<QSize> boxesOf(emk::pictures::Id picture)
{
    QList<QSize> boxes;
    // Keeps each distinct size once, in the order first met, and only for slots that show this
    // picture.
    auto add = [&](emk::pictures::Id shown, const QRect& box) {
        if (shown == picture && !boxes.contains(box.size()))
            boxes.append(box.size());
    };
    for (int index = 0; index < emk::kPuzzleCount; ++index) {
        const emk::PuzzleLayout& layout = emk::puzzleLayout(index);
        for (const emk::VesselSlot& slot : layout.vessels)
            if (slot.drawing)
                add(slot.drawing->picture, slot.box);
        // std::optional(layout.story) wraps the story, which is always there, so all three spots
        // share the one optional type the list needs; empty spots are skipped.
        for (const auto& spot : {layout.supply, std::optional(layout.story), layout.secondStory})
            if (spot)
                add(spot->picture, spot->box);
    }
    add(emk::pictures::About, emk::about_layout::kPicture);
    return boxes;
}

} // namespace art
