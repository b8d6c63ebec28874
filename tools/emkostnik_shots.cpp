// Renders every window to PNG in one run, to look at the program as a pupil sees it.
#include "content/catalogue.h"
#include "ui/about_window.h"
#include "ui/main_menu_window.h"
#include "ui/names.h"
#include "ui/program.h"
#include "ui/puzzle_window.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTextStream>

#include <cstdio>

// The main menu fresh and with its marks, About, each puzzle fresh and after its shortest
// solution from the catalogue.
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

    program.mainMenu()->show();
    ok &= shoot(program.mainMenu(), dir, QStringLiteral("form1_main_menu"));

    program.about()->show();
    ok &= shoot(program.about(), dir, QStringLiteral("form10_about"));
    program.about()->hide();

    for (int index = 0; index < emk::kPuzzleCount; ++index) {
        emk::PuzzleWindow* window = program.puzzleWindow(index);
        const QString name = window->objectName().toLower();
        window->restart();
        window->show();
        ok &= shoot(window, dir, name + QStringLiteral("_fresh"));
        for (int button : emk::catalogue()[static_cast<std::size_t>(index)].shortestSolution)
            window->findChild<QPushButton*>(emk::names::numbered("Button", button))->click();
        ok &= shoot(window, dir, name + QStringLiteral("_solved"));
        window->hide();
    }

    ok &= shoot(program.mainMenu(), dir, QStringLiteral("form1_main_menu_marked"));
    return ok ? 0 : 1;
}
