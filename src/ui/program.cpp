// Creates the main menu, the eight puzzle windows and the About window in that order, and
// connects what the pupil asks for on the menu to the windows that answer.
#include "ui/program.h"

#include "ui/about_window.h"
#include "ui/main_menu_window.h"
#include "ui/modal_show.h"
#include "ui/picture_box.h"
#include "ui/placement.h"
#include "ui/puzzle_window.h"
#include "ui/vessel_picture.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

namespace emk {
namespace {

QIcon programIcon()
{
    QIcon icon;
    for (pictures::Id id : pictures::kIcons) {
        const QString file = PictureBox::resourcePath(id);
        const pictures::Picture& picture = pictures::picture(id);
        if (!QFile::exists(file))
            qWarning("missing built-in picture %s", qPrintable(file));
        else
            icon.addFile(file, QSize(picture.width, picture.height));
    }
    return icon;
}

} // namespace

Program::Program()
{
    installVesselAccessibility();
    QApplication::setWindowIcon(programIcon());
    m_mainMenu = std::make_unique<MainMenuWindow>();
    for (int index = 0; index < kPuzzleCount; ++index) {
        auto& window = m_puzzles[static_cast<std::size_t>(index)];
        window = std::make_unique<PuzzleWindow>(index);
        QObject::connect(window.get(), &PuzzleWindow::solved, m_mainMenu.get(),
                         [menu = m_mainMenu.get(), index] { menu->markSolved(index); });
    }
    m_about = std::make_unique<AboutWindow>();
    QObject::connect(m_mainMenu.get(), &MainMenuWindow::puzzleRequested, m_mainMenu.get(),
                     [this](int index) { openPuzzle(index); });
    QObject::connect(m_mainMenu.get(), &MainMenuWindow::aboutRequested, m_mainMenu.get(),
                     [this] { openAbout(); });
}

Program::~Program() = default;

PuzzleWindow* Program::puzzleWindow(int index) const
{
    return m_puzzles.at(static_cast<std::size_t>(index)).get();
}

void Program::showMainMenu()
{
    placeWindow(m_mainMenu.get(), m_mainMenu->designedPosition());
    m_mainMenu->show();
    placeWindow(m_mainMenu.get(), m_mainMenu->designedPosition()); // with its frame now known
}

void Program::openPuzzle(int index)
{
    PuzzleWindow* window = puzzleWindow(index);
    window->restart();
    showModal(window, window->designedPosition());
}

void Program::openAbout()
{
    showModal(m_about.get(), m_about->designedPosition());
}

} // namespace emk
