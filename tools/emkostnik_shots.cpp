// Renders every window to PNG in one run, to look at the program as a pupil sees it.
#include "content/catalogue.h"
#include "ui/about_window.h"
#include "ui/main_menu_window.h"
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

    program.Form1()->show();
    ok &= shoot(program.Form1(), dir, QStringLiteral("form1_main_menu"));

    program.Form10()->show();
    ok &= shoot(program.Form10(), dir, QStringLiteral("form10_about"));
    program.Form10()->hide();

    for (const emk::Puzzle& puzzle : emk::catalogue()) {
        emk::PuzzleWindow* window = program.puzzleWindow(puzzle.window);
        const QString name = QStringLiteral("form%1").arg(puzzle.window);
        window->show(); // opening restarts the puzzle
        ok &= shoot(window, dir, name + QStringLiteral("_fresh"));
        for (int button : puzzle.shortestSolution)
            window->findChild<QPushButton*>(QStringLiteral("Button%1").arg(button))->click();
        ok &= shoot(window, dir, name + QStringLiteral("_solved"));
        window->hide();
    }

    ok &= shoot(program.Form1(), dir, QStringLiteral("form1_main_menu_marked"));
    return ok ? 0 : 1;
}
