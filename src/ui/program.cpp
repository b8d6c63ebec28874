// Creates the main menu at start-up and every other window while the pupil looks at it, or when
// the pupil first asks for one, and connects what the pupil asks for to the windows that answer.
#include "ui/program.h"

#include "ui/about_window.h"
#include "ui/main_menu_window.h"
#include "ui/menu_bars.h"
#include "ui/modal_show.h"
#include "ui/picture_loading.h"
#include "ui/placement.h"
#include "ui/pool_task.h"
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
    installVesselAccessibility();
    prepareMenuBars();
    setIconOnceDecoded();
    m_mainMenu = std::make_unique<MainMenuWindow>();
    QObject::connect(m_mainMenu.get(), &MainMenuWindow::puzzleRequested, m_mainMenu.get(),
                     [this](int index) { openPuzzle(index); });
    QObject::connect(m_mainMenu.get(), &MainMenuWindow::aboutRequested, m_mainMenu.get(),
                     [this] { openAbout(); });
    // The puzzles in the catalogue's order, then About.
    m_preparation = new WindowPreparation(
        kPuzzleCount + 1, [this](int window) -> Placement& { return build(window); },
        m_mainMenu.get());
}

Program::~Program() = default;

void Program::showMainMenu()
{
    m_mainMenu->placement().show();
}

Placement& Program::build(int window)
{
    if (window == kPuzzleCount) {
        m_about = std::make_unique<AboutWindow>();
        return m_about->placement();
    }
    auto& puzzle = m_puzzles.at(static_cast<std::size_t>(window));
    puzzle = std::make_unique<PuzzleWindow>(puzzleAt(window));
    QObject::connect(puzzle.get(), &PuzzleWindow::solved, m_mainMenu.get(),
                     [menu = m_mainMenu.get(), window] { menu->markSolved(window); });
    return puzzle->placement();
}

void Program::openPuzzle(int index)
{
    m_preparation->readyToOpen(index);
    PuzzleWindow& window = *m_puzzles.at(static_cast<std::size_t>(index));
    window.restart();
    showModal(window.placement());
}

void Program::openAbout()
{
    m_preparation->readyToOpen(kPuzzleCount);
    showModal(m_about->placement());
}

} // namespace emk
