// The About window Form10: title, version, picture, credit and the editable lesson note.
#pragma once

#include <QWidget>

namespace emk {

class AboutWindow : public QWidget {
    Q_OBJECT

public:
    AboutWindow();

    QPoint designedPosition() const;
};

} // namespace emk
