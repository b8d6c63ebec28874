// One puzzle window, Form2 … Form9, built from its catalogue row and its layout row.
#pragma once

#include "engine/game.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

namespace emk {

class LevelBarWidget;
class StepTable;
class VesselPicture;
struct PuzzleLayout;

class PuzzleWindow : public QWidget {
    Q_OBJECT

public:
    // index: the puzzle's place in the catalogue.
    explicit PuzzleWindow(int index);

    QPoint designedPosition() const;

    // What "Заново" does, and what every opening from the main menu does.
    void restart();

signals:
    // Each time a move meets the goal, after the window shows the congratulation.
    void solved();

private:
    void buildVessels();
    void addVesselDrawing(int vessel, int number);
    void addBar(int vessel);
    void buildPourButtons();
    void buildStepTable();
    void press(int button);
    void redraw();

    Game m_game;
    const PuzzleLayout& m_layout;
    std::array<VesselPicture*, kMaxVessels> m_vessels{};
    std::array<LevelBarWidget*, kMaxVessels> m_bars{};
    std::array<QPushButton*, kPourButtons> m_pourButtons{};
    QPushButton* m_restartButton = nullptr;
    QLabel* m_message = nullptr;
    StepTable* m_table = nullptr;
};

} // namespace emk
