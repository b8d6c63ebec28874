// Creates the main menu at start-up and every other window while the pupil looks at it, or when
// the pupil first asks for one, and connects what the pupil asks for to the windows that answer.
#include "ui/program.h"

#include "platform/off_thread.h"
#include "ui/about_window.h"
#include "ui/main_menu_window.h"
#include "ui/menu_bars.h"
#include "ui/modal_show.h"
#include "ui/picture_loading.h"
#include "ui/placement.h"
#include "ui/puzzle_window.h"
#include "ui/vessel_picture.h"
#include "ui/window_preparation.h"

#include <QApplication>
#include <QIcon>

namespace emk {
namespace {

using IconImages = std::array<QImage, std::size(pictures::kWindowIcons)>;

IconImages decodeIcon()
{
    IconImages images;
    for (std::size_t size = 0; size < images.size(); ++size)
        images[size] = pictures::decode(pictures::resourcePath(pictures::kWindowIcons[size]));
    return images;
}

QIcon programIcon(const IconImages& images)
{
    QIcon icon;
    for (std::size_t size = 0; size < images.size(); ++size) {
        const QImage& image = images[size];
        if (image.isNull())
            pictures::warnMissing(pictures::resourcePath(pictures::kWindowIcons[size]));
        else
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

Program::Program()
{
    installVesselAccessibility();
    prepareMenuBars();
    // The icon is decoded on another core while the main menu is built, which has no native
    // window to put it on before it is set.
    IconImages icon;
    TaskBeside decoding([&icon] { icon = decodeIcon(); });
    m_mainMenu = std::make_unique<MainMenuWindow>();
    QObject::connect(m_mainMenu.get(), &MainMenuWindow::puzzleRequested, m_mainMenu.get(),
                     [this](int index) { openPuzzle(index); });
    QObject::connect(m_mainMenu.get(), &MainMenuWindow::aboutRequested, m_mainMenu.get(),
                     [this] { openAbout(); });
    // The puzzles in the catalogue's order, then About.
    m_preparation = new WindowPreparation(
        kPuzzleCount + 1, [this](int window) { return build(window); }, m_mainMenu.get());
    decoding.finish();
    QApplication::setWindowIcon(programIcon(icon));
}

Program::~Program() = default;

void Program::showMainMenu()
{
    showPlaced(m_mainMenu.get(), m_mainMenu->designedPosition());
}

WindowPreparation::Built Program::build(int window)
{
    if (window == kPuzzleCount) {
        m_about = std::make_unique<AboutWindow>();
        return {m_about.get(), m_about->designedPosition()};
    }
    auto& puzzle = m_puzzles.at(static_cast<std::size_t>(window));
    puzzle = std::make_unique<PuzzleWindow>(puzzleAt(window));
    QObject::connect(puzzle.get(), &PuzzleWindow::solved, m_mainMenu.get(),
                     [menu = m_mainMenu.get(), window] { menu->markSolved(window); });
    return {puzzle.get(), puzzle->designedPosition()};
}

void Program::openPuzzle(int index)
{
    auto* window = static_cast<PuzzleWindow*>(m_preparation->readyToOpen(index));
    window->restart();
    showModal(window, window->designedPosition());
}

void Program::openAbout()
{
    auto* window = static_cast<AboutWindow*>(m_preparation->readyToOpen(kPuzzleCount));
    showModal(window, window->designedPosition());
}

} // namespace emk
