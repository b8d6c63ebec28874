// Builds a puzzle window's controls in creation order and keeps them in step with its Game.
#include "ui/puzzle_window.h"

#include "ui/level_bar.h"
#include "ui/look.h"
#include "ui/memo_box.h"
#include "ui/picture_box.h"
#include "ui/puzzle_geometry.h"
#include "ui/step_table.h"
#include "ui/text.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace emk {
namespace {

// Creation order is stacking order: every level bar lies over its drawing, and the message
// line over the step table's top edge in windows 7 and 8. Every click goes to the Game, and
// the window redraws itself from the Game's state.

using namespace shared_geometry;

QLabel* vesselLetter(const char* letter, QPoint at, int number, QWidget* window)
{
    auto* label = new QLabel(QString::fromUtf8(letter), window);
    label->setObjectName(QStringLiteral("Label%1").arg(number));
    look::setTextLook(label, look::arial(look::kWindowFontPixels, QFont::Bold), look::kDarkRed);
    label->move(at);
    label->adjustSize();
    label->resize(label->width(), kLetterHeight);
    return label;
}

void addPicture(const PictureSpot& spot, int number, QWidget* window)
{
    if (!spot.resource)
        return;
    auto* box = new PictureBox(QString::fromUtf8(spot.resource), spot.box, window);
    box->setObjectName(QStringLiteral("Image%1").arg(number));
}

} // namespace

PuzzleWindow::PuzzleWindow(const Puzzle& puzzle, const PuzzleGeometry& geometry)
    : QWidget(nullptr, Qt::Window)
    , m_game(puzzle)
    , m_designedPosition(geometry.screenPosition)
{
    const FamilyGeometry& family = familyGeometry(puzzle.family);
    setObjectName(QStringLiteral("Form%1").arg(puzzle.window));
    setWindowTitle(qText(puzzle.caption));
    setAttribute(Qt::WA_QuitOnClose, false);
    look::applyWindowLook(this);
    resize(geometry.clientSize);
    move(geometry.screenPosition);

    auto* story = new MemoBox(QRect(kMemo, geometry.memoSize), this);
    story->setObjectName(QStringLiteral("Memo1"));
    story->setReadOnly(true);
    story->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QStringList lines;
    for (std::string_view line : puzzle.story)
        lines << qText(line);
    story->setFittingLines(lines, look::kWindowFontPixels);

    addPicture(geometry.image1, 1, this);
    addPicture(geometry.image2, 2, this);
    addPicture(geometry.image3, 3, this);
    addBar(VesselA, kBar1Left, kBar1Width);
    addBar(VesselB, family.bar2Left, family.bar2Width);
    vesselLetter("A", kLetterA, 1, this);
    vesselLetter("B", family.letterB, 2, this);

    for (int button = 1; button <= kPourButtons; ++button) {
        const auto [left, width] = (*geometry.pourButtons)[static_cast<std::size_t>(button - 1)];
        // Odd buttons stand in the top row, even ones below them.
        const int top = button % 2 == 1 ? kPourTopRow : kPourBottomRow;
        auto* pour =
            new QPushButton(qText(puzzle.pourCaptions[static_cast<std::size_t>(button - 1)]), this);
        pour->setObjectName(QStringLiteral("Button%1").arg(button));
        pour->setGeometry(left, top, width, kPourButtonHeight);
        connect(pour, &QPushButton::clicked, this, [this, button] { pourButtonClick(button); });
        m_pourButtons[static_cast<std::size_t>(button - 1)] = pour;
    }

    addPicture(geometry.image4, 4, this);

    QStringList rowHeaders;
    for (const VesselData& vessel : puzzle.vessels)
        rowHeaders << qText(vessel.rowHeader);
    m_table =
        new StepTable(rowHeaders, kStepColumnWidths, family.rowHeaderWidth,
                      QRect(kGridLeft, geometry.gridTop, kGridWidth, family.gridHeight), this);
    m_table->setObjectName(QStringLiteral("StringGrid1"));

    m_restartButton = new QPushButton(QStringLiteral("Заново"), this);
    m_restartButton->setObjectName(QStringLiteral("Button7"));
    m_restartButton->setGeometry(kRestartButton);
    connect(m_restartButton, &QPushButton::clicked, this, [this] { Button7Click(); });

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("Label3"));
    m_message->setGeometry(kMessage);
    m_message->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    look::setTextLook(m_message, look::arial(look::kWindowFontPixels, QFont::Bold), look::kGreen);

    if (puzzle.family == Family::ThreeVessel) {
        addBar(VesselC, family.bar3Left, family.bar3Width);
        vesselLetter("С", family.letterC, 4, this); // the Cyrillic Es, as in "A->С"
    }
    addPicture(geometry.image5, 5, this);

    setTabOrder(story, m_pourButtons[0]);
    for (std::size_t b = 1; b < m_pourButtons.size(); ++b)
        setTabOrder(m_pourButtons[b - 1], m_pourButtons[b]);
    setTabOrder(m_pourButtons.back(), m_table);
    setTabOrder(m_table, m_restartButton);

    redraw();
}

void PuzzleWindow::addBar(int vessel, int barLeft, int barWidth)
{
    auto* bar = new LevelBarWidget(barLeft, barWidth, this);
    bar->setObjectName(QStringLiteral("Shape%1").arg(vessel + 1));
    m_bars[static_cast<std::size_t>(vessel)] = bar;
}

void PuzzleWindow::setSolvedHandler(std::function<void()> handler)
{
    m_game.setSolvedHandler(std::move(handler));
}

void PuzzleWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous()) // restored from minimised
        return;
    loadPictures(this); // each box decodes its picture only the first time
    FormActivate();
}

void PuzzleWindow::FormActivate()
{
    m_restartButton->click();
}

void PuzzleWindow::Button7Click()
{
    m_game.restart();
    redraw();
}

void PuzzleWindow::pourButtonClick(int button)
{
    if (m_game.press(button))
        redraw();
}

void PuzzleWindow::redraw()
{
    for (int vessel = 0; vessel < m_game.vesselCount(); ++vessel) {
        const LevelBar bar = m_game.bar(vessel);
        m_bars[static_cast<std::size_t>(vessel)]->place(bar.top, bar.height);
    }
    for (int column = 1; column <= kStepColumns; ++column)
        for (int row = 1; row <= m_game.vesselCount(); ++row)
            m_table->setStepText(column, row, QString::fromStdString(m_game.cell(column, row)));
    for (QPushButton* pour : m_pourButtons)
        pour->setEnabled(m_game.pourButtonsEnabled());
    m_message->setText(QString::fromStdString(m_game.message()));
}

} // namespace emk
