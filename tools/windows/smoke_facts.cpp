// Writes, as shell variables, what the Windows smoke test needs to know of the puzzle it plays.
//
// The smoke test clicks and looks at pixels by coordinates; it takes them from here, from the
// program's own tables as this build compiled them, so that a moved button or a new bar colour
// cannot leave the smoke test checking a picture of the old design.
#include "content/catalogue.h"
#include "content/moves.h"
#include "layout/colours.h"
#include "layout/main_menu_layout.h"
#include "layout/puzzle_layout.h"

#include <cstdio>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Window 4: three vessels, and a first pour that fills vessel A from C.
constexpr int kPuzzle = 2; // Milk's place in the catalogue
static_assert(emk::placeOf(emk::PuzzleId::Milk) == kPuzzle);
constexpr int kPourButton = 5;

// A shell word that stands for the text as it is.
std::string quoted(std::string_view text)
{
    std::string word = "'";
    for (const char c : text)
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

void assign(const char* name, std::string_view value)
{
    std::printf("%s=%s\n", name, quoted(value).c_str());
}

} // namespace

int main()
{
#ifdef _WIN32
    // Unix line ends: the smoke test sources this output.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const emk::Puzzle& puzzle = emk::catalogue()[kPuzzle];
    const emk::PuzzleLayout& layout = emk::puzzleLayout(emk::puzzleAt(kPuzzle));
    const emk::PourButtonSpan span = (*layout.pourButtons)[kPourButton - 1];
    // The odd-numbered pour buttons stand in the top row.
    const int pourTop =
        kPourButton % 2 == 1 ? emk::shared_layout::kPourTopRow : emk::shared_layout::kPourBottomRow;
    const QRect vesselA = layout.vessels[emk::VesselA].box;
    const QRgb bar = emk::colours::kBarFill;

    std::printf("# Written by emkostnik_smoke_facts from the program's tables.\n");
    assign("puzzle_title", puzzle.caption);
    std::printf("puzzle_client_size=%dx%d\n", layout.clientSize.width(),
                layout.clientSize.height());
    assign("pour_caption", emk::pourCaption(puzzle, kPourButton));
    // The button's middle, in client coordinates.
    std::printf("pour_x=%d pour_y=%d\n", span.left + span.width / 2,
                pourTop + emk::shared_layout::kPourButtonHeight / 2);
    std::printf("vessel_a_box=%dx%d+%d+%d\n", vesselA.width(), vesselA.height(), vesselA.left(),
                vesselA.top());
    // The main menu: Wine's X window is its client area with the menu bar above it.
    const QRect menuButton = emk::menuRow(emk::PuzzleId::Milk).button;
    std::printf("menu_client_height=%d\n", emk::main_menu_layout::kClientSize.height());
    std::printf("menu_button_x=%d menu_button_y=%d\n", menuButton.center().x(),
                menuButton.center().y());
    std::printf("bar_colour='rgb(%d,%d,%d)'\n", qRed(bar), qGreen(bar), qBlue(bar));
    return std::fflush(stdout) == 0 ? 0 : 1;
}
