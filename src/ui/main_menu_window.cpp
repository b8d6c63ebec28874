// Builds the main menu in its creation order; each button opens its puzzle, marked beside it.
#include "ui/main_menu_window.h"

#include "layout/main_menu_layout.h"
#include "layout/puzzle_record.h"
#include "ui/accessible_renewal.h"
#include "ui/look.h"
#include "ui/names.h"
#include "ui/placement.h"
#include "ui/push_button.h"
#include "ui/text.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace emk {
namespace {

using namespace main_menu_layout;

QLabel* addMark(const PuzzleRecord& puzzle, QWidget* client)
{
    auto* mark = new QLabel(client);
    mark->setObjectName(names::solvedMark(puzzle.id));
    mark->setAccessibleName(QStringLiteral("не решена"));
    mark->setAccessibleDescription(qText(puzzle.content.menuCaption));
    look::setTextLook(mark, look::arial(kMarkPixels, QFont::Bold), colours::kGreen);
    mark->setGeometry(kMarkLeft, puzzle.menu.markTop, 1, 1);
    return mark;
}

} // namespace

MainMenuWindow::MainMenuWindow()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Ёмкостник"));
    look::applyWindowLook(this);

    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->setAccessibleName(QStringLiteral("Меню"));
    look::applyMenuBarLook(bar);
    QAction* about = bar->addAction(QStringLiteral("О программе"));
    about->setObjectName(QStringLiteral("MenuItem1"));
    connect(about, &QAction::triggered, this, &MainMenuWindow::aboutRequested);
    setMenuBar(bar);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAccessibleName(QStringLiteral("Задачи"));
    client->setFixedSize(kClientSize);
    setCentralWidget(client);

    // Creation order: Button1, the heading, the first mark, then each mark before its button.
    for (PuzzleId id : kPuzzleIds) {
        const PuzzleRecord puzzle = puzzleRecord(id);
        const bool first = id == kPuzzleIds.front();
        if (!first)
            m_marks[id] = addMark(puzzle, client);
        auto* button = new PushButton(qText(puzzle.content.menuCaption), client);
        button->setObjectName(names::menuButton(id));
        // Heard as the button takes the focus, which the mark beside it never does.
        button->setAccessibleDescription(QStringLiteral("не решена"));
        m_buttons[id] = button;
        button->setGeometry(puzzle.menu.button);
        connect(button, &QPushButton::clicked, this, [this, id] { emit puzzleRequested(id); });
        if (first) {
            auto* heading = new QLabel(QStringLiteral("Выберите задачу"), client);
            heading->setObjectName(QStringLiteral("Label1"));
            look::setTextLook(heading, look::arial(look::kWindowFontPixels, QFont::Bold),
                              colours::kBlue);
            heading->move(kHeading);
            heading->adjustSize();
            m_marks[id] = addMark(puzzle, client);
        }
    }

    resize(kClientSize.width(), kClientSize.height() + bar->sizeHint().height());
    m_placement = new Placement(this, kScreenPosition);
}

void MainMenuWindow::markSolved(PuzzleId id)
{
    QLabel* mark = m_marks[id];
    mark->setText(QStringLiteral("+"));
    mark->setAccessibleName(QStringLiteral("решена"));
    mark->adjustSize();
    m_buttons[id]->setAccessibleDescription(QStringLiteral("решена"));
    // The button was read with its old mark just before the puzzle was opened; back on the
    // main menu within seconds, the reader would say that mark again: the button and its mark
    // are met afresh.
    renewAccessibleObject(m_buttons[id]);
    renewAccessibleObject(mark);
}

void MainMenuWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    QCoreApplication::quit();
}

} // namespace emk
