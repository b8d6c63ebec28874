// Creates the main menu at start-up and every other window while the pupil looks at it, or when
// the pupil first asks for one, and connects what the pupil asks for to the windows that answer.
#include "ui/program.h"

#include "ui/about_window.h"
#include "ui/accessible_roles.h"
#include "ui/main_menu_window.h"
#include "ui/menu_bars.h"
#include "ui/modal_show.h"
#include "ui/picture_loading.h"
#include "ui/placement.h"
#include "ui/pool_task.h"
#include "ui/puzzle_window.h"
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

// The icon's five sizes decode on the pool while the main menu is built, which would otherwise
// wait for them (some 3 million instructions, a twentieth of the program's making); the pool's
// thread is the one the pictures decode on later. Every window takes the icon once it is in.
void setIconOnceDecoded()
{
    runOnPool(decodeIcon, [](const IconImages& images) {
        if (QCoreApplication::instance())
            QApplication::setWindowIcon(programIcon(images));
    });
}

} // namespace

Program::Program()
{
    installAccessibleRoles();
    prepareMenuBars();
    setIconOnceDecoded();
    m_mainMenu = std::make_unique<MainMenuWindow>();
    QObject::connect(m_mainMenu.get(), &MainMenuWindow::puzzleRequested, m_mainMenu.get(),
                     [this](PuzzleId id) { openPuzzle(id); });
    QObject::connect(m_mainMenu.get(), &MainMenuWindow::aboutRequested, m_mainMenu.get(),
                     [this] { openAbout(); });
    // The puzzles in the main menu's order, then About.
    m_preparation = new WindowPreparation(m_mainMenu.get());
    for (PuzzleId id : kPuzzleIds)
        m_puzzles[id].turn =
            m_preparation->add([this, id]() -> Placement& { return buildPuzzle(id); });
    m_aboutTurn = m_preparation->add([this]() -> Placement& { return buildAbout(); });
}

Program::~Program() = default;

void Program::showMainMenu()
{
    m_mainMenu->placement().show();
}

Placement& Program::buildPuzzle(PuzzleId id)
{
    auto& window = m_puzzles[id].window;
    window = std::make_unique<PuzzleWindow>(id);
    QObject::connect(window.get(), &PuzzleWindow::solved, m_mainMenu.get(),
                     [menu = m_mainMenu.get(), id] { menu->markSolved(id); });
    return window->placement();
}

Placement& Program::buildAbout()
{
    m_about = std::make_unique<AboutWindow>();
    return m_about->placement();
}

void Program::openPuzzle(PuzzleId id)
{
    PuzzleSlot& puzzle = m_puzzles[id];
    m_preparation->readyToOpen(puzzle.turn);
    puzzle.window->restart();
    showModal(puzzle.window->placement());
}

void Program::openAbout()
{
    m_preparation->readyToOpen(m_aboutTurn);
    showModal(m_about->placement());
}

} // namespace emk
