// Builds a puzzle window's controls in creation order and keeps them in step with its Game.
#include "ui/puzzle_window.h"

#include "content/moves.h"
#include "layout/puzzle_record.h"
#include "ui/level_bar.h"
#include "ui/look.h"
#include "ui/memo_box.h"
#include "ui/modal_show.h"
#include "ui/names.h"
#include "ui/picture_box.h"
#include "ui/placement.h"
#include "ui/push_button.h"
#include "ui/spoken_announcement.h"
#include "ui/spoken_texts.h"
#include "ui/step_table.h"
#include "ui/text.h"
#include "ui/vessel_picture.h"

#include <QLabel>
#include <QPushButton>

namespace emk {
namespace {

// Creation order is stacking order: every level bar lies over its drawing, and the message
// line over the step table's top edge in the windows whose table stands higher. Every click
// goes to the Game, and the window redraws itself from the Game's state.

using namespace shared_layout;

void addVesselLetter(int vessel, QPoint at, QWidget* window)
{
    // Label1, Label2 under A and B; Label3 is the message, so C's letter is Label4.
    const int number = vessel == VesselC ? 4 : vessel + 1;
    auto* label = new QLabel(qText(vesselLetter(vessel)), window);
    label->setObjectName(names::numbered("Label", number));
    look::setTextLook(label, look::arial(look::kWindowFontPixels, QFont::Bold), colours::kDarkRed);
    label->move(at);
    label->adjustSize();
    label->resize(label->width(), kLetterHeight);
}

void addPicture(const PictureSpot& spot, int number, QWidget* window)
{
    auto* box = new PictureBox(spot.picture, spot.box, window);
    box->setObjectName(names::numbered("Image", number));
}

} // namespace

PuzzleWindow::PuzzleWindow(PuzzleId id)
    : PuzzleWindow(puzzleRecord(id))
{
}

PuzzleWindow::PuzzleWindow(const PuzzleRecord& record)
    : QWidget(nullptr, Qt::Window)
    , m_game(record.content)
    , m_layout(record.window)
    , m_family(record.family)
{
    const Puzzle& puzzle = m_game.puzzle();
    setObjectName(names::puzzleForm(record.id));
    setWindowTitle(qText(puzzle.caption));
    setAttribute(Qt::WA_QuitOnClose, false);
    look::applyWindowLook(this);
    resize(m_layout.clientSize);
    // Hidden, so its place among the controls, which is their stacking order, shows nothing.
    m_announcement = new SpokenAnnouncement(this);
    m_placement = new Placement(this, m_layout.screenPosition);

    auto* story = new MemoBox(QRect(kMemo, m_layout.memoSize), this);
    story->setObjectName(QStringLiteral("Memo1"));
    story->setAccessibleName(QStringLiteral("Условие задачи"));
    story->setReadOnly(true);
    story->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QStringList lines;
    for (std::string_view line : puzzle.story)
        lines << qText(line);
    story->setFittingLines(lines, look::kWindowFontPixels);

    buildVessels();
    buildPourButtons();
    addPicture(m_layout.story, 4, this);
    buildStepTable();

    m_restartButton = new PushButton(QStringLiteral("Заново"), this);
    m_restartButton->setObjectName(QStringLiteral("Button7"));
    m_restartButton->setAccessibleDescription(QStringLiteral("Начать задачу сначала"));
    m_restartButton->setGeometry(kRestartButton);
    connect(m_restartButton, &QPushButton::clicked, this, [this] {
        restart();
        m_announcement->say(spoken::restarted(m_game));
    });

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("Label3"));
    m_message->setAccessibleDescription(QStringLiteral("Сообщение о решении задачи"));
    m_message->setGeometry(kMessage);
    m_message->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    look::setTextLook(m_message, look::arial(look::kWindowFontPixels, QFont::Bold),
                      colours::kGreen);

    // Created last, so they lie over everything else.
    if (puzzle.family == Family::ThreeVessel) {
        addBar(VesselC);
        addVesselLetter(VesselC, m_family.letters[VesselC], this);
    }
    if (m_layout.secondStory)
        addPicture(*m_layout.secondStory, 5, this);

    setTabOrder(story, m_pourButtons[0]);
    for (std::size_t b = 1; b < m_pourButtons.size(); ++b)
        setTabOrder(m_pourButtons[b - 1], m_pourButtons[b]);
    setTabOrder(m_pourButtons.back(), m_table);
    setTabOrder(m_table, m_restartButton);

    redraw();
}

void PuzzleWindow::buildVessels()
{
    // Image1 is vessel A's drawing, Image2 vessel C's or the supply, Image3 vessel B's.
    addVesselDrawing(VesselA, 1);
    if (m_layout.supply)
        addPicture(*m_layout.supply, 2, this);
    else
        addVesselDrawing(VesselC, 2);
    addVesselDrawing(VesselB, 3);
    for (int vessel : {VesselA, VesselB})
        addBar(vessel);
    for (int vessel : {VesselA, VesselB})
        addVesselLetter(vessel, m_family.letters[static_cast<std::size_t>(vessel)], this);
}

void PuzzleWindow::addVesselDrawing(int vessel, int number)
{
    const VesselSlot& slot = m_layout.vessels[static_cast<std::size_t>(vessel)];
    auto* drawing = new VesselPicture(slot.drawing->picture, slot.box, qText(vesselLetter(vessel)),
                                      capacity(m_game.puzzle(), vessel), this);
    drawing->setObjectName(names::numbered("Image", number));
    m_vessels[static_cast<std::size_t>(vessel)] = drawing;
}

void PuzzleWindow::addBar(int vessel)
{
    auto* bar = new LevelBarWidget(this);
    bar->setObjectName(names::numbered("Shape", vessel + 1));
    bar->setAccessibleName(QStringLiteral("Уровень в сосуде ") + qText(vesselLetter(vessel)));
    m_bars[static_cast<std::size_t>(vessel)] = bar;
}

void PuzzleWindow::buildPourButtons()
{
    for (int button = 1; button <= kPourButtons; ++button) {
        const PourButtonSpan span = (*m_layout.pourButtons)[static_cast<std::size_t>(button - 1)];
        // Odd buttons stand in the top row, even ones below them.
        const int top = button % 2 == 1 ? kPourTopRow : kPourBottomRow;
        auto* pour = new PushButton(qText(pourCaption(m_game.puzzle(), button)), this);
        pour->setObjectName(names::numbered("Button", button));
        pour->setAccessibleDescription(spoken::pour(moveOf(m_game.puzzle().family, button)));
        pour->setGeometry(span.left, top, span.width, kPourButtonHeight);
        connect(pour, &QPushButton::clicked, this, [this, button] { press(button); });
        m_pourButtons[static_cast<std::size_t>(button - 1)] = pour;
    }
}

void PuzzleWindow::buildStepTable()
{
    m_table =
        new StepTable(m_game, kStepColumnWidths, m_family.rowHeaderWidth,
                      QRect(kGridLeft, m_layout.gridTop, kGridWidth, m_family.gridHeight), this);
    m_table->setObjectName(QStringLiteral("StringGrid1"));
    m_table->announceCellsThrough(m_announcement);
    m_table->setAccessibleName(QStringLiteral("Таблица ходов"));
    m_table->setAccessibleDescription(
        QStringLiteral("План действий: шаги по столбцам, сосуды по строкам"));
}

void PuzzleWindow::closeEvent(QCloseEvent* event)
{
    hideOnClose(this, event);
}

void PuzzleWindow::restart()
{
    m_table->restart();
    redraw();
}

void PuzzleWindow::press(int button)
{
    const Game before = m_game;
    const PressResult result = m_table->press(button);
    if (result != PressResult::Refused) {
        // The pour buttons lock on a solve; the focus goes to the one thing left to press
        // rather than falling into the step table.
        if (result == PressResult::Solved)
            m_restartButton->setFocus(Qt::OtherFocusReason);
        redraw();
    }
    // Last, after the focus has moved: what changed is what the pupil must hear whole.
    m_announcement->say(spoken::afterPress(before, m_game, button, result));
    if (result == PressResult::Solved)
        emit solved();
}

void PuzzleWindow::redraw()
{
    for (int vessel = 0; vessel < m_game.vesselCount(); ++vessel) {
        const auto v = static_cast<std::size_t>(vessel);
        m_bars[v]->place(levelBarRect(m_layout, vessel, m_game.litres(vessel)));
        m_vessels[v]->showLitres(m_game.litres(vessel));
    }
    for (QPushButton* pour : m_pourButtons)
        pour->setEnabled(m_game.pourButtonsEnabled());
    const QString message = m_game.solved() ? qText(kCompletionMessage) : QString();
    if (message != m_message->text())
        m_message->setText(message);
}

} // namespace emk
