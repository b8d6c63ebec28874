// Creates the main menu at start-up and every other window while the pupil looks at it, or when
// the pupil first asks for one, and connects what the pupil asks for to the windows that answer.
#include "ui/program.h"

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
#include <QThread>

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
    SystemThreads decodingThread;
    const std::unique_ptr<QThread> decoding(QThread::create([&icon, &decodingThread] {
        decodingThread.addCurrent();
        icon = decodeIcon();
    }));
    decoding->start();
    m_mainMenu = std::make_unique<MainMenuWindow>();
    QObject::connect(m_mainMenu.get(), &MainMenuWindow::puzzleRequested, m_mainMenu.get(),
                     [this](PuzzleId id) { openPuzzle(id); });
    QObject::connect(m_mainMenu.get(), &MainMenuWindow::aboutRequested, m_mainMenu.get(),
                     [this] { openAbout(); });
    // The puzzles in the main menu's order, then About.
    m_preparation = new WindowPreparation(m_mainMenu.get());
    for (PuzzleId id : kPuzzleIds)
        m_puzzles[id].turn = m_preparation->add([this, id] { return buildPuzzle(id); });
    m_aboutTurn = m_preparation->add([this] { return buildAbout(); });
    decoding->wait();
    decodingThread.waitForEnd();
    QApplication::setWindowIcon(programIcon(icon));
}

Program::~Program() = default;

void Program::showMainMenu()
{
    showPlaced(m_mainMenu.get(), m_mainMenu->designedPosition());
}

WindowPreparation::Built Program::buildPuzzle(PuzzleId id)
{
    auto& window = m_puzzles[id].window;
    window = std::make_unique<PuzzleWindow>(id);
    QObject::connect(window.get(), &PuzzleWindow::solved, m_mainMenu.get(),
                     [menu = m_mainMenu.get(), id] { menu->markSolved(id); });
    return {window.get(), window->designedPosition()};
}

WindowPreparation::Built Program::buildAbout()
{
    m_about = std::make_unique<AboutWindow>();
    return {m_about.get(), m_about->designedPosition()};
}

void Program::openPuzzle(PuzzleId id)
{
    PuzzleSlot& puzzle = m_puzzles[id];
    m_preparation->readyToOpen(puzzle.turn);
    puzzle.window->restart();
    showModal(puzzle.window.get(), puzzle.window->designedPosition());
}

void Program::openAbout()
{
    m_preparation->readyToOpen(m_aboutTurn);
    showModal(m_about.get(), m_about->designedPosition());
}

} // namespace emk
