// One puzzle window, Form2 … Form9, built from its catalogue row and its geometry row.
#pragma once

#include "engine/game.h"

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace emk {

class LevelBarWidget;
class MemoBox;
class StepTable;
struct PuzzleGeometry;

class PuzzleWindow : public QWidget {
    Q_OBJECT

public:
    PuzzleWindow(const Puzzle& puzzle, const PuzzleGeometry& geometry);

    QPoint designedPosition() const { return m_designedPosition; }
    const Game& game() const { return m_game; }

    // Runs each time the puzzle is solved; the main menu puts its mark.
    void setSolvedHandler(std::function<void()> handler);

protected:
    // Opening the window restarts the puzzle; coming back to it from another application
    // raises no show event and keeps the pupil's plan.
    void showEvent(QShowEvent* event) override;

private:
    void addBar(int vessel, int barLeft, int barWidth);
    void FormActivate();
    void Button7Click();
    void pourButtonClick(int button);
    void redraw();

    Game m_game;
    QPoint m_designedPosition;
    std::array<LevelBarWidget*, 3> m_bars{};
    std::array<QPushButton*, kPourButtons> m_pourButtons{};
    QPushButton* m_restartButton = nullptr;
    QLabel* m_message = nullptr;
    StepTable* m_table = nullptr;
};

} // namespace emk
