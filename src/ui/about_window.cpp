// The About window's design; it has no behaviour of its own beyond showing it.
#include "ui/about_window.h"

#include "layout/about_layout.h"
#include "ui/look.h"
#include "ui/memo_box.h"
#include "ui/modal_show.h"
#include "ui/picture_box.h"
#include "ui/placement.h"

#include <QLabel>

#ifndef EMK_AUTHOR_EMAIL
#define EMK_AUTHOR_EMAIL ""
#endif
#ifndef EMK_AUTHOR_WEB
#define EMK_AUTHOR_WEB ""
#endif

namespace emk {
namespace {

// The lesson note as separate rows, in UTF-8; each becomes one line of the note box below, in this
// order.
const char* const kNoteLines[] = {
    "Программа предназначена",       "для уроков информатики в 5 классе",
    "при изучении темы \"Табличная", "форма записи плана действий\"",
    "по учебнику Л. Л. Босовой,",    "а также темы \"Алгоритмы",
    "и исполнители\" по любому",     "учебнику.",
};

// Every label of the window is made here so that its object name, font and colour are set
// together; the window is its parent and owns it.
QLabel* addLabel(const QString& text, const char* name, const QFont& font, QRgb colour,
                 QWidget* window)
{
    auto* label = new QLabel(text, window);
    label->setObjectName(QString::fromLatin1(name));
    look::setTextLook(label, font, colour);
    return label;
}

} // namespace

AboutWindow::AboutWindow()
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("О программе"));
    // Closing About never ends the program, even when it is the last window left open.
    setAttribute(Qt::WA_QuitOnClose, false);
    look::applyWindowLook(this);
    using namespace about_layout;
    // The size is fixed, and every child below is placed at its designed position in these client
    // pixels.
    setFixedSize(kClientSize);
    m_placement = new Placement(this, kScreenPosition);

    const int px = look::kWindowFontPixels;
    QLabel* title = addLabel(QStringLiteral("Ёмкостник"), "Label1", look::arial(px, QFont::Bold),
                             colours::kDesktopBlue, this);
    title->setGeometry(kTitle);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // EMK_VERSION is joined to the literal at compile time; only the position is designed, so
    // adjustSize fits the label to its text.
    QLabel* version = addLabel(QStringLiteral("версия " EMK_VERSION), "Label2",
                               look::arial(px, QFont::Bold, true), colours::kDesktopBlue, this);
    version->move(kVersion);
    version->adjustSize();

    auto* picture = new PictureBox(pictures::About, kPicture, this);
    picture->setObjectName(QStringLiteral("Image1"));

    // Four rows joined with newlines, so a row is empty where the build gives no address; word
    // wrap keeps a long row inside kCredit.
    const QString credit =
        QStringList{QStringLiteral("Автор"), QString::fromUtf8(EMK_TEAM),
                    QString::fromUtf8(EMK_AUTHOR_EMAIL), QString::fromUtf8(EMK_AUTHOR_WEB)}
            .join(QLatin1Char('\n'));
    QLabel* author =
        addLabel(credit, "Label3", look::arial(px, QFont::Bold), colours::kGreen, this);
    author->setGeometry(kCredit);
    author->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    author->setWordWrap(true);

    auto* note = new MemoBox(kNote, this);
    note->setObjectName(QStringLiteral("Memo1"));
    note->setAccessibleName(QStringLiteral("Для каких уроков программа"));
    QStringList lines;
    for (const char* line : kNoteLines)
        lines << QString::fromUtf8(line);
    note->setFittingLines(lines, px);
    // Applied after the lines are set, keeping the note's own font, so only the colours change
    // before the rows are centred.
    look::setTextLook(note, note->font(), colours::kBlue);
    note->centreLines();
}

void AboutWindow::closeEvent(QCloseEvent* event)
{
    hideOnClose(this, event);
}

} // namespace emk
