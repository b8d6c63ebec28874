// The windows of a run: the main menu from the start, each other window readied while the pupil
// looks at the menu or built at its first opening, whichever comes first, wired together.
#pragma once

#include "content/puzzle_id.h"
#include "ui/window_preparation.h"

#include <memory>

namespace emk {

class AboutWindow;
class MainMenuWindow;
class Placement;
class PuzzleWindow;

class Program {
public:
    // Needs a QApplication, and Qt's pool threads ended after it has gone (GlobalPoolThreads):
    // its pictures decode there. The window icon is set here for every window.
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    MainMenuWindow* mainMenu() const { return m_mainMenu.get(); }
    // The start of the run: the main menu at its place. Once its first frame is drawn, the
    // other windows are prepared while the program waits for the pupil.
    void showMainMenu();

    // What a main-menu button does: the puzzle afresh, application-modal. A window is built
    // once, ahead of its first opening or at it, and kept for the rest of the run.
    void openPuzzle(PuzzleId id);
    void openAbout();

    const WindowPreparation& preparation() const { return *m_preparation; }

private:
    struct PuzzleSlot {
        std::unique_ptr<PuzzleWindow> window;
        WindowPreparation::Turn turn{};
    };

    Placement& buildPuzzle(PuzzleId id);
    Placement& buildAbout();

    std::unique_ptr<MainMenuWindow> m_mainMenu;
    ByPuzzle<PuzzleSlot> m_puzzles;
    std::unique_ptr<AboutWindow> m_about;
    WindowPreparation::Turn m_aboutTurn{};
    // Owned by the main menu, whose paint it watches.
    WindowPreparation* m_preparation = nullptr;
};

} // namespace emk
