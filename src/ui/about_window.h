// The About window Form10: title, version, picture, credit and the editable lesson note.
#pragma once

#include <QWidget>

namespace emk {

class Placement;

class AboutWindow : public QWidget {
    Q_OBJECT

public:
    AboutWindow();

    // Where it opens; every opening shows it through this.
    Placement& placement() const { return *m_placement; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Placement* m_placement = nullptr;
};

} // namespace emk
