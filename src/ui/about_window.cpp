// The About window's design; it has no behaviour of its own beyond showing it.
#include "ui/about_window.h"

#include "layout/about_layout.h"
#include "ui/look.h"
#include "ui/memo_box.h"
#include "ui/picture_box.h"

#include <QLabel>

#ifndef EMK_AUTHOR_EMAIL
#define EMK_AUTHOR_EMAIL ""
#endif
#ifndef EMK_AUTHOR_WEB
#define EMK_AUTHOR_WEB ""
#endif

namespace emk {
namespace {

const char* const kNote[] = {
    "Программа предназначена",       "для уроков информатики в 5 классе",
    "при изучении темы \"Табличная", "форма записи плана действий\"",
    "по учебнику Л. Л. Босовой,",    "а также темы \"Алгоритмы",
    "и исполнители\" по любому",     "учебнику.",
};

QLabel* addLabel(const QString& text, const char* name, QPoint at, const QFont& font, QRgb colour,
                 QWidget* window)
{
    auto* label = new QLabel(text, window);
    label->setObjectName(QString::fromLatin1(name));
    look::setTextLook(label, font, colour);
    label->move(at);
    return label;
}

} // namespace

AboutWindow::AboutWindow()
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("О программе"));
    setAttribute(Qt::WA_QuitOnClose, false);
    look::applyWindowLook(this);
    setFixedSize(about_layout::kClientSize);

    const int px = look::kWindowFontPixels;
    // The title keeps its designed box and is centred in it: sized to its text it would stand
    // well left of the window's middle.
    QLabel* title = addLabel(QStringLiteral("Ёмкостник"), "Label1", {80, 16},
                             look::arial(px, QFont::Bold), colours::kDesktopBlue, this);
    title->setGeometry(80, 16, 191, 20);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    addLabel(QStringLiteral("версия " EMK_VERSION), "Label2", {160, 48},
             look::arial(px, QFont::Bold, true), colours::kDesktopBlue, this)
        ->adjustSize();

    auto* picture = new PictureBox(pictures::About, about_layout::kPicture, this);
    picture->setObjectName(QStringLiteral("Image1"));

    const QString credit =
        QStringList{QStringLiteral("Автор"), QStringLiteral("Команда «Ёмкостника»"),
                    QString::fromUtf8(EMK_AUTHOR_EMAIL), QString::fromUtf8(EMK_AUTHOR_WEB)}
            .join(QLatin1Char('\n'));
    QLabel* author =
        addLabel(credit, "Label3", {82, 74}, look::arial(px, QFont::Bold), colours::kGreen, this);
    author->setGeometry(82, 74, 228, 96);
    author->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    author->setWordWrap(true);

    auto* note = new MemoBox({16, 176, 318, 152}, this);
    note->setObjectName(QStringLiteral("Memo1"));
    note->setAccessibleName(QStringLiteral("Для каких уроков программа"));
    QStringList lines;
    for (const char* line : kNote)
        lines << QString::fromUtf8(line);
    note->setFittingLines(lines, px);
    look::setTextLook(note, note->font(), colours::kBlue);
    note->centreLines();
}

QPoint AboutWindow::designedPosition() const
{
    return about_layout::kScreenPosition;
}

} // namespace emk
