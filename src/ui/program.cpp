// Creates the windows in the order Form1, Form2 … Form9, Form10 and wires the solved marks.
#include "ui/program.h"

#include "content/catalogue.h"
#include "ui/about_window.h"
#include "ui/main_menu_window.h"
#include "ui/modal_show.h"
#include "ui/puzzle_geometry.h"
#include "ui/puzzle_window.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

namespace emk {
namespace {

constexpr int kFirstPuzzleWindow = 2;

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/icon/emkostnik-%1.png").arg(size);
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}

} // namespace

Program::Program()
{
    QApplication::setWindowIcon(programIcon());
    m_mainMenu = std::make_unique<MainMenuWindow>([this](int window) { openWindow(window); });
    for (const Puzzle& puzzle : catalogue()) {
        auto window = std::make_unique<PuzzleWindow>(puzzle, puzzleGeometry(puzzle.window));
        window->setSolvedHandler(
            [menu = m_mainMenu.get(), n = puzzle.window] { menu->setSolvedMark(n); });
        m_puzzles[static_cast<std::size_t>(puzzle.window - kFirstPuzzleWindow)] = std::move(window);
    }
    m_about = std::make_unique<AboutWindow>();
}

Program::~Program() = default;

PuzzleWindow* Program::puzzleWindow(int window) const
{
    return m_puzzles.at(static_cast<std::size_t>(window - kFirstPuzzleWindow)).get();
}

QWidget* Program::form(int window) const
{
    if (window == 1)
        return Form1();
    if (window == 10)
        return Form10();
    return puzzleWindow(window);
}

void Program::openWindow(int window)
{
    if (window == 10)
        showModal(m_about.get(), m_about->designedPosition());
    else
        showModal(puzzleWindow(window), puzzleWindow(window)->designedPosition());
}

} // namespace emk
