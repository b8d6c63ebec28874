// The windows of a run: the main menu from the start, each other window readied while the pupil
// looks at the menu or built at its first opening, whichever comes first, wired together.
#pragma once

#include "content/catalogue.h"
#include "ui/window_preparation.h"

#include <array>
#include <memory>

class QWidget;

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
    // once, ahead of its first opening or at it, and kept for the rest of the run. index: the
    // puzzle's place in the catalogue.
    void openPuzzle(int index);
    void openAbout();

    const WindowPreparation& preparation() const { return *m_preparation; }

private:
    Placement& build(int window);

    std::unique_ptr<MainMenuWindow> m_mainMenu;
    std::array<std::unique_ptr<PuzzleWindow>, kPuzzleCount> m_puzzles;
    std::unique_ptr<AboutWindow> m_about;
    // Owned by the main menu, whose paint it watches.
    WindowPreparation* m_preparation = nullptr;
};

} // namespace emk
