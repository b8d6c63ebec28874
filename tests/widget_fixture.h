// Helpers for the window tests: a program started, puzzles opened as the pupil opens them,
// controls by object name, the step table by (column, row), copied tables read back, and the
// checks of fit that every window shares.
#pragma once

#include "design_catalogue.h"
#include "top_level.h"
#include "ui/program.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <memory>

namespace ui {

template <typename T = QWidget> T* child(const QObject* parent, const QString& name)
{
    return parent->findChild<T*>(name);
}

// The program warns when a built-in picture is missing; in a test that is a failure.
inline void failOnMissingPictures()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^missing built-in")));
}

// A fresh program with its main menu shown, as the program starts.
inline std::unique_ptr<emk::Program> startProgram()
{
    failOnMissingPictures();
    auto program = std::make_unique<emk::Program>();
    program->showMainMenu();
    return program;
}

// The window that the puzzle's main-menu button opens, exposed; it must be the puzzle's own.
inline QWidget* openPuzzle(int index)
{
    const design::Puzzle& puzzle = design::puzzle(index);
    QTest::mouseClick(child(emk::test::topLevelNamed(QStringLiteral("Form1")), puzzle.menuButton),
                      Qt::LeftButton);
    QWidget* opened = QApplication::activeModalWidget();
    [&] {
        QVERIFY2(opened, qPrintable(puzzle.menuButton + QStringLiteral(" opened nothing")));
        QCOMPARE(opened->objectName(), puzzle.form);
        QVERIFY(QTest::qWaitForWindowExposed(opened));
    }();
    return opened;
}

// Form2 … Form9 through their buttons on the main menu and Form10 through its menu bar's item,
// as the pupil opens them; returns the window that opened, or null.
inline QWidget* openFromMenu(const QWidget* mainMenu, int form)
{
    if (form != 10)
        return openPuzzle(form - 2);
    mainMenu->findChild<QMenuBar*>()->actions().first()->trigger();
    return QApplication::activeModalWidget();
}

// Button1 … Button6 pour, Button7 is "Заново".
inline QPushButton* pourButton(const QWidget* window, int n)
{
    return child<QPushButton>(window, QStringLiteral("Button%1").arg(n));
}

// Shape1 … Shape3, the level bars of A, B and C; empty while hidden.
inline QRect levelBar(const QWidget* window, int vessel)
{
    const QWidget* bar = child(window, QStringLiteral("Shape%1").arg(vessel + 1));
    return bar->isHidden() ? QRect() : bar->geometry();
}

inline QTableView* stepTable(const QWidget* window)
{
    return child<QTableView>(window, QStringLiteral("StringGrid1"));
}

// Row 0 is the header row and column 0 the row headers, as the pupil reads the table.
inline QString cellText(const QTableView* table, int column, int row)
{
    const QAbstractItemModel* model = table->model();
    if (row == 0)
        return column == 0 ? QString() : model->headerData(column - 1, Qt::Horizontal).toString();
    if (column == 0)
        return model->headerData(row - 1, Qt::Vertical).toString();
    return model->index(row - 1, column - 1).data().toString();
}

// A copied table's cells, row by row, as a spreadsheet reads the plain text.
inline QList<QStringList> plainTableRows(const QString& text)
{
    QList<QStringList> rows;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        rows << line.split(QLatin1Char('\t'));
    return rows;
}

// The same from the copied HTML, as a word processor reads it.
inline QList<QStringList> htmlTableRows(const QString& html)
{
    QList<QStringList> rows;
    const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
    const QRegularExpression cell(QStringLiteral("<t[hd]>(.*?)</t[hd]>"));
    for (auto r = row.globalMatch(html); r.hasNext();) {
        QStringList cells;
        const QString inside = r.next().captured(1);
        for (auto c = cell.globalMatch(inside); c.hasNext();)
            cells << c.next().captured(1);
        rows << cells;
    }
    return rows;
}

// Whether a push button's caption has room inside the style's frame.
inline bool captionFits(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return button->fontMetrics().horizontalAdvance(button->text()) <= room.width();
}

// A window opens at its designed position where the screen has room for it there, and otherwise
// lies whole on the screen.
inline void checkPlaced(const QWidget* window, QPoint designed)
{
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1 %2,%3 %4x%5 in %6x%7")
                                                       .arg(window->objectName())
                                                       .arg(frame.x())
                                                       .arg(frame.y())
                                                       .arg(frame.width())
                                                       .arg(frame.height())
                                                       .arg(available.width())
                                                       .arg(available.height())));
    if (available.contains(QRect(designed, frame.size())))
        QCOMPARE(window->pos(), designed);
}

// Whether a document shows every stored line on a line of its own, the last of them wholly
// inside this height.
inline bool linesFitIn(const QTextDocument* document, int height)
{
    // Asking where the last line ends lays the text out.
    const QRectF last = document->documentLayout()->blockBoundingRect(document->lastBlock());
    int shownLines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        shownLines += block.layout()->lineCount();
    return shownLines == document->blockCount() && last.bottom() <= height;
}

// Whether a text box shows every stored line on a box line of its own, the last of them wholly
// inside the box, as the pupil sees it.
inline bool linesFit(const QTextEdit* box)
{
    return linesFitIn(box->document(), box->viewport()->height());
}

// Whether the box's lines would still fit with its font at another pixel size: a copy of its
// document laid out at the width of its viewport, the box itself left as it is.
inline bool linesWouldFit(const QTextEdit* box, int pixelSize)
{
    const std::unique_ptr<QTextDocument> copy(box->document()->clone());
    QFont font = box->font();
    font.setPixelSize(pixelSize);
    QTextCursor all(copy.get());
    all.select(QTextCursor::Document);
    QTextCharFormat sized;
    sized.setFont(font);
    all.mergeCharFormat(sized);
    copy->setDefaultFont(font);
    copy->setTextWidth(box->viewport()->width());
    return linesFitIn(copy.get(), box->viewport()->height());
}

} // namespace ui
