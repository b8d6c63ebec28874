// The main menu Form1: eight puzzle buttons with their solved marks and the "О программе" item.
#pragma once

#include "content/puzzle_id.h"

#include <QMainWindow>

#include <array>

class QLabel;

namespace emk {

class Placement;

class MainMenuWindow : public QMainWindow {
    Q_OBJECT

public:
    MainMenuWindow();

    // Where it opens.
    Placement& placement() const { return *m_placement; }

    // The "+" beside the puzzle's button; it stays for the rest of the run.
    void markSolved(int index);

signals:
    // index: the puzzle's place in the catalogue.
    void puzzleRequested(int index);
    void aboutRequested();

protected:
    // Closing the main window ends the run at once, whatever was solved.
    void closeEvent(QCloseEvent* event) override;

private:
    std::array<QLabel*, kPuzzleCount> m_marks{};
    Placement* m_placement = nullptr;
};

} // namespace emk
