// Builds the main menu in its creation order; button n opens window n + 1, marked by label n + 1.
#include "ui/main_menu_window.h"

#include "content/catalogue.h"
#include "ui/look.h"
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
constexpr int kAboutWindow = 10;

struct MenuRow {
    QRect button;
    int markTop;
};

// By button number, Button1 … Button8; on screen they stand in another order.
constexpr std::array<MenuRow, 8> kRows = {{
    {{kButtonLeft, 128, 179, 24}, 128},
    {{kButtonLeft, 168, 179, 25}, 168},
    {{kButtonLeft, 248, 179, 25}, 248},
    {{kButtonLeft, 288, 179, 25}, 288},
    {{kButtonLeft, 88, 179, 25}, 88},
    {{kButtonLeft, 48, 179, 25}, 48},
    {{kButtonLeft, 206, 180, 25}, 208},
    {{kButtonLeft, 328, 179, 25}, 328},
}};

QLabel* addMark(int window, QWidget* client)
{
    auto* mark = new QLabel(client);
    mark->setObjectName(QStringLiteral("Label%1").arg(window));
    look::setTextLook(mark, look::arial(kMarkPixels, QFont::Bold), look::kGreen);
    mark->setGeometry(kMarkLeft, kRows[static_cast<std::size_t>(window - 2)].markTop, 1, 1);
    return mark;
}

} // namespace

MainMenuWindow::MainMenuWindow(std::function<void(int window)> openWindow)
    : m_openWindow(std::move(openWindow))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Ёмкостник"));
    look::applyWindowLook(this);

    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->setFont(QApplication::font(bar)); // the desktop's menu font, not the window's 16 px
    QAction* about = bar->addAction(QStringLiteral("О программе"));
    about->setObjectName(QStringLiteral("MenuItem1"));
    connect(about, &QAction::triggered, this, [this] { m_openWindow(kAboutWindow); });
    setMenuBar(bar);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(kClientSize);
    setCentralWidget(client);

    // Creation order: Button1, the heading, Label2, then each mark label before its button.
    for (int number = 1; number <= static_cast<int>(kRows.size()); ++number) {
        const int window = number + 1;
        if (number > 1)
            addMark(window, client);
        auto* button = new QPushButton(qText(puzzleForWindow(window).menuCaption), client);
        button->setObjectName(QStringLiteral("Button%1").arg(number));
        button->setGeometry(kRows[static_cast<std::size_t>(number - 1)].button);
        connect(button, &QPushButton::clicked, this, [this, window] { m_openWindow(window); });
        if (number == 1) {
            auto* heading = new QLabel(QStringLiteral("Выберите задачу"), client);
            heading->setObjectName(QStringLiteral("Label1"));
            look::setTextLook(heading, look::arial(look::kWindowFontPixels, QFont::Bold),
                              look::kBlue);
            heading->move(kHeading);
            heading->adjustSize();
            addMark(window, client);
        }
    }

    resize(kClientSize.width(), kClientSize.height() + bar->sizeHint().height());
    move(kScreenPosition);
}

QPoint MainMenuWindow::designedPosition() const
{
    return kScreenPosition;
}

void MainMenuWindow::setSolvedMark(int window)
{
    auto* mark = centralWidget()->findChild<QLabel*>(QStringLiteral("Label%1").arg(window));
    mark->setText(QStringLiteral("+"));
    mark->adjustSize();
}

void MainMenuWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    QCoreApplication::quit();
}

} // namespace emk
