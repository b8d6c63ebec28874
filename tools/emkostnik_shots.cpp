// Renders every window to PNG in one run, to look at the program as a pupil sees it.
#include "content/catalogue.h"
#include "engine/solver.h"
#include "ui/main_menu_window.h"
#include "ui/names.h"
#include "ui/program.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

#include <cstdio>

// The main menu fresh and with its marks, About, each puzzle fresh and after a shortest
// solution, each window opened as its menu item or button opens it.
namespace {

bool shoot(QWidget* window, const QDir& dir, const QString& name)
{
    QApplication::processEvents();
    const QString file = dir.filePath(name + QStringLiteral(".png"));
    const bool saved = window->grab().save(file);
    std::fprintf(stdout, "%s %s\n", saved ? "wrote" : "FAILED", qPrintable(file));
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: emkostnik_shots DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    emk::Program program;
    bool ok = true;

    program.showMainMenu();
    ok &= shoot(program.mainMenu(), dir, QStringLiteral("form1_main_menu"));

    program.openAbout();
    QWidget* about = QApplication::activeModalWidget();
    ok &= shoot(about, dir, QStringLiteral("form10_about"));
    about->close();

    for (const emk::PuzzleId id : emk::kPuzzleIds) {
        program.openPuzzle(id);
        QWidget* window = QApplication::activeModalWidget();
        const QString name = window->objectName().toLower();
        ok &= shoot(window, dir, name + QStringLiteral("_fresh"));
        const std::optional<std::vector<int>> solution = emk::shortestSolution(emk::puzzle(id));
        for (int button : solution.value_or(std::vector<int>{}))
            window->findChild<QPushButton*>(emk::names::numbered("Button", button))->click();
        ok &= shoot(window, dir, name + QStringLiteral("_solved"));
        window->close();
    }

    ok &= shoot(program.mainMenu(), dir, QStringLiteral("form1_main_menu_marked"));
    return ok ? 0 : 1;
}
