// Helpers for the window tests: controls by object name, the step table by (column, row), the
// checks of fit that every window shares.
#pragma once

#include "ui/names.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace ui {

template <typename T = QWidget> T* child(const QObject* parent, const QString& name)
{
    return parent->findChild<T*>(name);
}

inline QWidget* topLevel(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

// Opens Form2 … Form9 through their buttons on the main menu and Form10 through its menu bar's
// item, as the pupil does; returns the window that opened, or null.
inline QWidget* openFromMenu(const QWidget* mainMenu, int form)
{
    if (form == 10)
        mainMenu->findChild<QMenuBar*>()->actions().first()->trigger();
    else
        QTest::mouseClick(mainMenu->findChild<QPushButton*>(emk::names::menuButton(form - 2)),
                          Qt::LeftButton);
    return QApplication::activeModalWidget();
}

// Row 0 is the header row and column 0 the row headers, as the pupil reads the table.
inline QString cellText(const QTableWidget* table, int column, int row)
{
    const QTableWidgetItem* item =
        row == 0      ? (column == 0 ? nullptr : table->horizontalHeaderItem(column - 1))
        : column == 0 ? table->verticalHeaderItem(row - 1)
                      : table->item(row - 1, column - 1);
    return item ? item->text() : QString();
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

// Whether a text box shows every stored line on a box line of its own, the last of them wholly
// inside the box, as the pupil sees it.
inline bool linesFit(const QTextEdit* box)
{
    const QTextDocument* document = box->document();
    // Asking where the last line ends lays the text out.
    const QRectF last = document->documentLayout()->blockBoundingRect(document->lastBlock());
    int shownLines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        shownLines += block.layout()->lineCount();
    return shownLines == document->blockCount() && last.bottom() <= box->viewport()->height();
}

// The program warns when a built-in picture is missing; in a test that is a failure.
inline void failOnMissingPictures()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^missing built-in")));
}

} // namespace ui
