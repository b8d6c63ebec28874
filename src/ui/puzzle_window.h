// One puzzle window, Form2 … Form9, built from its puzzle's record.
#pragma once

#include "engine/game.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

namespace emk {

class LevelBarWidget;
class SpokenAnnouncement;
class Placement;
class StepTable;
class VesselPicture;
struct FamilyLayout;
struct PuzzleLayout;
struct PuzzleRecord;

class PuzzleWindow : public QWidget {
    Q_OBJECT

public:
    explicit PuzzleWindow(PuzzleId id);

    // Where it opens; every opening shows it through this.
    Placement& placement() const { return *m_placement; }

    // What "Заново" does, and what every opening from the main menu does.
    void restart();

signals:
    // Each time a move meets the goal, after the window shows the congratulation.
    void solved();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit PuzzleWindow(const PuzzleRecord& record);
    void buildVessels();
    void addVesselDrawing(int vessel, int number);
    void addBar(int vessel);
    void buildPourButtons();
    void buildStepTable();
    void press(int button);
    void redraw();

    // Pressed and restarted through the step table, which tells its view of each change.
    Game m_game;
    const PuzzleLayout& m_layout;
    const FamilyLayout& m_family;
    std::array<VesselPicture*, kMaxVessels> m_vessels{};
    std::array<LevelBarWidget*, kMaxVessels> m_bars{};
    std::array<QPushButton*, kPourButtons> m_pourButtons{};
    QPushButton* m_restartButton = nullptr;
    QLabel* m_message = nullptr;
    Placement* m_placement = nullptr;
    StepTable* m_table = nullptr;
    SpokenAnnouncement* m_announcement = nullptr;
};

} // namespace emk
