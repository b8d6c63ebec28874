// The ten windows of a run, created once, in order, hidden, and wired together.
#pragma once

#include "content/catalogue.h"

#include <array>
#include <memory>

namespace emk {

class AboutWindow;
class MainMenuWindow;
class PuzzleWindow;

class Program {
public:
    // Needs a QApplication; the window icon is set here for every window.
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    MainMenuWindow* mainMenu() const { return m_mainMenu.get(); }
    // The start of the run: the main menu at its place.
    void showMainMenu();
    // index: the puzzle's place in the catalogue.
    PuzzleWindow* puzzleWindow(int index) const;
    AboutWindow* about() const { return m_about.get(); }

    // What a main-menu button does: the puzzle afresh, application-modal.
    void openPuzzle(int index);
    void openAbout();

private:
    std::unique_ptr<MainMenuWindow> m_mainMenu;
    std::array<std::unique_ptr<PuzzleWindow>, kPuzzleCount> m_puzzles;
    std::unique_ptr<AboutWindow> m_about;
};

} // namespace emk
