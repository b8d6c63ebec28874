// Writes, as shell variables, what the Windows smoke test needs to know of the puzzle it plays.
//
// The smoke test clicks and looks at pixels by coordinates; it takes them from here, from the
// design as the tests hold it, never from the program's own tables: a button the program puts
// in the wrong place is then one the smoke test misses.
#include "design_layout.h"

#include <QByteArray>
#include <QRect>
#include <QString>

#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// The puzzle played: window 4, three vessels, and a first pour that fills vessel A from C.
const QString kPuzzleForm = QStringLiteral("Form4");
constexpr int kPourButton = 5;

int designIndexOf(const QString& form)
{
    for (int index = 0; index < int(design::puzzles().size()); ++index)
        if (design::puzzle(index).form == form)
            return index;
    std::fprintf(stderr, "smoke facts: the design has no window %s\n", qPrintable(form));
    std::exit(1);
}

const design::main_menu::Row& menuRowOf(const QString& button)
{
    for (const design::main_menu::Row& row : design::main_menu::kRows)
        if (row.button == button)
            return row;
    std::fprintf(stderr, "smoke facts: the main menu has no %s\n", qPrintable(button));
    std::exit(1);
}

// A shell word that stands for the text as it is.
QByteArray quoted(const QString& text)
{
    return "'" + text.toUtf8().replace("'", "'\\''") + "'";
}

void assign(const char* name, const QString& value)
{
    std::printf("%s=%s\n", name, quoted(value).constData());
}

} // namespace

int main()
{
#ifdef _WIN32
    // Unix line ends: the smoke test sources this output.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const int index = designIndexOf(kPuzzleForm);
    const design::Puzzle& puzzle = design::puzzle(index);
    const design::PuzzleWindow& window = design::puzzleWindow(index);
    const design::Span span = (*window.pourButtons)[kPourButton - 1];
    // The odd-numbered pour buttons stand in the top row.
    const int pourTop = kPourButton % 2 == 1 ? design::kPourTopRow : design::kPourBottomRow;
    const QRect vesselA = design::pictureBox(index, design::drawingBoxOf(0)).box;
    const QColor bar = design::kBarFill;
    const QRect menuButton = menuRowOf(puzzle.menuButton).geometry;

    std::printf("# Written by emkostnik_smoke_facts from the design.\n");
    assign("puzzle_title", puzzle.caption);
    std::printf("puzzle_client_size=%dx%d\n", window.clientSize.width(),
                window.clientSize.height());
    assign("pour_caption", puzzle.pourCaptions[kPourButton - 1]);
    // The button's middle, in client coordinates.
    std::printf("pour_x=%d pour_y=%d\n", span.left + span.width / 2,
                pourTop + design::kPourHeight / 2);
    std::printf("vessel_a_box=%dx%d+%d+%d\n", vesselA.width(), vesselA.height(), vesselA.left(),
                vesselA.top());
    // The main menu: Wine's X window is its client area with the menu bar above it.
    std::printf("menu_client_height=%d\n", design::main_menu::kClientSize.height());
    std::printf("menu_button_x=%d menu_button_y=%d\n", menuButton.center().x(),
                menuButton.center().y());
    std::printf("bar_colour='rgb(%d,%d,%d)'\n", bar.red(), bar.green(), bar.blue());
    return std::fflush(stdout) == 0 ? 0 : 1;
}
