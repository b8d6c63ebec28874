// Builds the main menu in its creation order; each button opens its puzzle, marked beside it.
#include "ui/main_menu_window.h"

#include "ui/look.h"
#include "ui/names.h"
#include "ui/push_button.h"
#include "ui/text.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include <array>

namespace emk {
namespace {

constexpr QPoint kScreenPosition{321, 138};
constexpr QSize kClientSize{317, 369};
constexpr QPoint kHeading{96, 8};
constexpr int kButtonLeft = 16, kMarkLeft = 208;
constexpr int kMarkPixels = 21;

struct MenuRow {
    QRect button;
    int markTop;
};

// In catalogue order, which is the buttons' numbering; on screen they stand in another order.
constexpr std::array<MenuRow, kPuzzleCount> kRows = {{
    {{kButtonLeft, 128, 179, 24}, 128},
    {{kButtonLeft, 168, 179, 25}, 168},
    {{kButtonLeft, 248, 179, 25}, 248},
    {{kButtonLeft, 288, 179, 25}, 288},
    {{kButtonLeft, 88, 179, 25}, 88},
    {{kButtonLeft, 48, 179, 25}, 48},
    {{kButtonLeft, 206, 180, 25}, 208},
    {{kButtonLeft, 328, 179, 25}, 328},
}};

QLabel* addMark(int index, QWidget* client)
{
    auto* mark = new QLabel(client);
    mark->setObjectName(names::solvedMark(index));
    mark->setAccessibleName(QStringLiteral("не решена"));
    mark->setAccessibleDescription(qText(catalogue()[static_cast<std::size_t>(index)].menuCaption));
    look::setTextLook(mark, look::arial(kMarkPixels, QFont::Bold), colours::kGreen);
    mark->setGeometry(kMarkLeft, kRows[static_cast<std::size_t>(index)].markTop, 1, 1);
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
    for (int index = 0; index < kPuzzleCount; ++index) {
        const auto row = static_cast<std::size_t>(index);
        if (index > 0)
            m_marks[row] = addMark(index, client);
        auto* button = new PushButton(qText(catalogue()[row].menuCaption), client);
        button->setObjectName(names::menuButton(index));
        button->setGeometry(kRows[row].button);
        connect(button, &QPushButton::clicked, this,
                [this, index] { emit puzzleRequested(index); });
        if (index == 0) {
            auto* heading = new QLabel(QStringLiteral("Выберите задачу"), client);
            heading->setObjectName(QStringLiteral("Label1"));
            look::setTextLook(heading, look::arial(look::kWindowFontPixels, QFont::Bold),
                              colours::kBlue);
            heading->move(kHeading);
            heading->adjustSize();
            m_marks[row] = addMark(index, client);
        }
    }

    resize(kClientSize.width(), kClientSize.height() + bar->sizeHint().height());
}

QPoint MainMenuWindow::designedPosition() const
{
    return kScreenPosition;
}

void MainMenuWindow::markSolved(int index)
{
    QLabel* mark = m_marks[static_cast<std::size_t>(index)];
    mark->setText(QStringLiteral("+"));
    mark->setAccessibleName(QStringLiteral("решена"));
    mark->adjustSize();
}

void MainMenuWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    QCoreApplication::quit();
}

} // namespace emk
