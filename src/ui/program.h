// The ten windows of a run, Form1 … Form10, created once, in order, hidden, and wired together.
#pragma once

#include <QPoint>

#include <array>
#include <memory>

class QWidget;

namespace emk {

class AboutWindow;
class MainMenuWindow;
class PuzzleWindow;

using TForm1 = MainMenuWindow;
using TForm10 = AboutWindow;

class Program {
public:
    // Needs a QApplication; the window icon and look are set here for every window.
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    MainMenuWindow* Form1() const { return m_mainMenu.get(); }
    PuzzleWindow* puzzleWindow(int window) const; // Form2 … Form9
    AboutWindow* Form10() const { return m_about.get(); }
    QWidget* form(int window) const; // Form1 … Form10

    // What a main-menu button or the About item does: show window 2 … 10 modally.
    void openWindow(int window);

private:
    std::unique_ptr<MainMenuWindow> m_mainMenu;
    std::array<std::unique_ptr<PuzzleWindow>, 8> m_puzzles;
    std::unique_ptr<AboutWindow> m_about;
};

} // namespace emk
