// The main menu Form1: eight puzzle buttons with their solved marks and the "О программе" item.
#pragma once

#include "content/puzzle_id.h"

#include <QMainWindow>

class QLabel;
class QPushButton;

namespace emk {

class Placement;

class MainMenuWindow : public QMainWindow {
    Q_OBJECT

public:
    MainMenuWindow();

    // Where it opens.
    Placement& placement() const { return *m_placement; }

    // The "+" beside the puzzle's button; it stays for the rest of the run.
    void markSolved(PuzzleId id);

signals:
    void puzzleRequested(PuzzleId id);
    void aboutRequested();

protected:
    // Closing the main window ends the run at once, whatever was solved.
    void closeEvent(QCloseEvent* event) override;

private:
    ByPuzzle<QLabel*> m_marks;
    ByPuzzle<QPushButton*> m_buttons;
    Placement* m_placement = nullptr;
};

} // namespace emk
