// What a classroom expects of the windows: Enter on buttons, the focus after a solve, the plan
// copied out, a screen reader's view, small screens and dark desktops.
#include "design_layout.h"
#include "design_speech.h"
#include "game_fixture.h"
#include "puzzle_rows.h"
#include "ui/main_menu_window.h"
#include "ui/placement.h"
#include "ui/program.h"
#include "ui/spoken_texts.h"
#include "widget_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QScopeGuard>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

using fixture::text;
using ui::child;

namespace {

// Every accessibility event the program sends, as (object name, event type).
QList<QPair<QString, QAccessible::Event>> g_events;
void recordEvent(QAccessibleEvent* event)
{
    if (event->object())
        g_events.append({event->object()->objectName(), event->type()});
}

// The event that makes a screen reader speak the window's announcement at once.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr QAccessible::Event kSpoken = QAccessible::Announcement;
#else
constexpr QAccessible::Event kSpoken = QAccessible::ObjectShow;
#endif

QString accessibleText(QObject* object, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(kind) : QString();
}

// The object a screen reader knows a control by (its AT-SPI path is made of this number).
QAccessible::Id accessibleObject(QObject* control)
{
    return QAccessible::uniqueId(QAccessible::queryAccessibleInterface(control));
}

bool hasCyrillic(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    return false;
}

} // namespace

class TestClassroom : public QObject {
    Q_OBJECT

    std::unique_ptr<emk::Program> m_program;

private slots:
    void initTestCase()
    {
        // As when a screen reader listens: the platform passes every event on.
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
        QAccessible::installUpdateHandler(recordEvent);
    }
    void init()
    {
        ui::failOnMissingPictures();
        m_program = std::make_unique<emk::Program>();
        m_program->showMainMenu();
        g_events.clear();
    }
    void cleanup() { m_program.reset(); }

    // Return and the keypad's Enter press the focused button, as Space does.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const auto press = [&](QWidget* w) {
            w->setFocus();
            QTest::keyClick(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        };
        // A main-menu button opens its puzzle.
        press(child(m_program->mainMenu(), design::puzzle(fixture::Honey).menuButton));
        QWidget* window = QApplication::activeModalWidget();
        QVERIFY(window);
        QCOMPARE(window->objectName(), design::puzzle(fixture::Honey).form);
        // A pour button pours: "бочка->B" fills B.
        press(ui::pourButton(window, 6));
        QCOMPARE(ui::cellText(ui::stepTable(window), 1, 2), QStringLiteral("5"));
        // "Заново" starts afresh.
        press(ui::pourButton(window, 7));
        QCOMPARE(ui::cellText(ui::stepTable(window), 1, 2), QString());
        // With Ctrl held it is no press.
        ui::pourButton(window, 6)->setFocus();
        QTest::keyClick(ui::pourButton(window, 6), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(ui::cellText(ui::stepTable(window), 1, 2), QString());
    }

    // Solving with the keyboard locks the focused pour button; the focus goes to "Заново", not
    // into the step table.
    void aSolveLeavesTheFocusOnRestart()
    {
        QWidget* window = ui::openPuzzle(fixture::Jam);
        for (int n : design::solution(fixture::Jam)) {
            ui::pourButton(window, n)->setFocus();
            QTest::keyClick(ui::pourButton(window, n), Qt::Key_Space);
        }
        QVERIFY(!ui::pourButton(window, 3)->isEnabled());
        QCOMPARE(window->focusWidget(), ui::pourButton(window, 7));
        QVERIFY(ui::stepTable(window)->selectionModel()->selectedIndexes().isEmpty());
        QTest::keyClick(ui::pourButton(window, 7), Qt::Key_Return);
        QVERIFY(ui::pourButton(window, 3)->isEnabled());
    }

    // Ctrl+C and "Копировать" copy the plan as the pupil sees it: one cell or none selected
    // copies every written column with both headers; two or more copy just those cells.
    void thePlanCopiesOut_data()
    {
        // The selected step cells: left column, top row, right column, bottom row.
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<QList<QStringList>>("expected");
        const QList<QStringList> whole = {{"", "1", "2", "3"},
                                          {"3-литровый", "0", "0", "3"},
                                          {"4-литровый", "0", "4", "1"},
                                          {"7-литровый", "7", "3", "3"}};
        QTest::newRow("nothing selected, Ctrl+C") << QList<int>{} << false << whole;
        QTest::newRow("one cell, by the menu") << QList<int>{2, 1, 2, 1} << true << whole;
        QTest::newRow("two cells of one row")
            << QList<int>{2, 2, 3, 2} << false
            << QList<QStringList>{{"", "2", "3"}, {"4-литровый", "4", "1"}};
        QTest::newRow("a block, by the menu") << QList<int>{1, 1, 2, 3} << true
                                              << QList<QStringList>{{"", "1", "2"},
                                                                    {"3-литровый", "0", "0"},
                                                                    {"4-литровый", "0", "4"},
                                                                    {"7-литровый", "7", "3"}};
    }
    void thePlanCopiesOut()
    {
        QFETCH(QList<int>, selection);
        QFETCH(bool, byMenu);
        QFETCH(QList<QStringList>, expected);
        QWidget* window = ui::openPuzzle(fixture::Jam);
        QTest::mouseClick(ui::pourButton(window, 6), Qt::LeftButton); // С->B
        QTest::mouseClick(ui::pourButton(window, 3), Qt::LeftButton); // B->A
        QTableView* t = ui::stepTable(window);
        QApplication::clipboard()->clear();
        t->setFocus();
        t->clearSelection();
        if (!selection.isEmpty()) {
            const QModelIndex from = t->model()->index(selection[1] - 1, selection[0] - 1);
            const QModelIndex to = t->model()->index(selection[3] - 1, selection[2] - 1);
            t->setCurrentIndex(from);
            t->selectionModel()->select(QItemSelection(from, to), QItemSelectionModel::Select);
        }
        if (byMenu) {
            QAction* copy = nullptr;
            for (QAction* action : t->actions())
                if (action->text() == QStringLiteral("Копировать"))
                    copy = action;
            QVERIFY(copy);
            QCOMPARE(t->contextMenuPolicy(), Qt::ActionsContextMenu);
            copy->trigger();
        } else {
            QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
        }
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied);
        QCOMPARE(ui::plainTableRows(copied->text()), expected);
        QVERIFY(copied->hasHtml());
        QCOMPARE(ui::htmlTableRows(copied->html()), expected);
    }

    // Ctrl+A selects every written cell and nothing beyond, up to a table written to its last
    // column.
    void selectAllTakesTheWrittenPart_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<int>("written");
        QTest::newRow("three moves") << int(fixture::Honey) << QList<int>{6, 3, 2} << 3;
        QTest::newRow("goal met in column 24")
            << int(fixture::Milk)
            << design::playSolvedInColumn(fixture::Milk, design::kStepColumns)
                   .value_or(QList<int>{})
            << design::kStepColumns;
    }
    void selectAllTakesTheWrittenPart()
    {
        QFETCH(int, index);
        QFETCH(QList<int>, buttons);
        QFETCH(int, written);
        QWidget* window = ui::openPuzzle(index);
        QTableView* t = ui::stepTable(window);
        for (int n : buttons)
            QTest::mouseClick(ui::pourButton(window, n), Qt::LeftButton);
        t->setFocus();
        QTest::keyClick(t, Qt::Key_A, Qt::ControlModifier);
        const QModelIndexList selected = t->selectionModel()->selectedIndexes();
        QSet<int> columns;
        for (const QModelIndex& cell : selected) {
            QVERIFY(!cell.data().toString().isEmpty());
            columns.insert(cell.column() + 1);
        }
        QCOMPARE(selected.size(), written * t->model()->rowCount());
        QCOMPARE(columns.size(), written);
    }

    // Every control says in Russian what it is; the vessels say what they hold.
    void everyControlHasARussianName_data() { design::addFormColumn(design::everyForm()); }
    void everyControlHasARussianName()
    {
        QFETCH(int, form);
        QWidget* window = form == design::kMainMenuForm
                              ? m_program->mainMenu()
                              : ui::openFromMenu(m_program->mainMenu(), form);
        QVERIFY(window);
        QVERIFY(hasCyrillic(accessibleText(window, QAccessible::Name)));
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const bool onTheWindow = control->parentWidget() == window ||
                                     control->parentWidget() == child(window, "client");
            if (control->isWindow() || !onTheWindow)
                continue;
            const QString name = accessibleText(control, QAccessible::Name);
            const QString description = accessibleText(control, QAccessible::Description);
            const QString said = name + QLatin1Char(' ') + description;
            // The vessel letters and the pour captions are Latin and arrows; their descriptions
            // say the rest. An empty message line has nothing to say yet.
            if (control->objectName() == QLatin1String("Label3") && form != 1 && form != 10) {
                QVERIFY(hasCyrillic(description));
                continue;
            }
            QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
            const bool letter = name.size() == 1;
            QVERIFY2(letter || hasCyrillic(said), qPrintable(control->objectName() + ": " + said));
        }
    }

    void vesselsSayWhatTheyHold()
    {
        QWidget* window = ui::openPuzzle(fixture::Honey);
        QWidget* vesselB = child(window, "Image3");
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(vesselB);
        QVERIFY(face && face->valueInterface());
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Сосуд B, 0 литров из 5"));
        g_events.clear();
        QTest::mouseClick(ui::pourButton(window, 6), Qt::LeftButton); // fill B
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Сосуд B, 5 литров из 5"));
        QCOMPARE(face->valueInterface()->currentValue().toInt(), 5);
        QCOMPARE(face->valueInterface()->maximumValue().toInt(), 5);
        // The change is spoken at once, naming the one vessel that changed.
        QVERIFY(g_events.contains({QStringLiteral("spokenAnnouncement"), kSpoken}));
        QCOMPARE(accessibleText(child(window, "spokenAnnouncement"), QAccessible::Name),
                 QStringLiteral("B: 5 литров из 5."));
        QTest::mouseClick(ui::pourButton(window, 3), Qt::LeftButton); // B->A leaves 2 in B, 3 in A
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Сосуд B, 2 литра из 5"));
        QCOMPARE(accessibleText(child(window, "Image1"), QAccessible::Name),
                 QStringLiteral("Сосуд A, 3 литра из 3"));
        QCOMPARE(accessibleText(ui::pourButton(window, 3), QAccessible::Description),
                 QStringLiteral("Перелить из B в A"));
        QCOMPARE(accessibleText(ui::pourButton(window, 5), QAccessible::Description),
                 QStringLiteral("Наполнить A доверху"));
        QCOMPARE(accessibleText(child(window, "Image4"), QAccessible::Name).left(8),
                 QStringLiteral("Рисунок:"));
    }

    void litresAgreeWithTheirNumber_data()
    {
        QTest::addColumn<int>("amount");
        QTest::addColumn<QString>("said");
        for (const auto& [amount, said] : design::kLitres)
            QTest::newRow(qPrintable(said)) << amount << said;
    }
    void litresAgreeWithTheirNumber()
    {
        QFETCH(int, amount);
        QFETCH(QString, said);
        QCOMPARE(emk::spoken::litres(amount), said);
    }

    // Window 5's vessel C, full with 12 litres after the restart, and every other amount a play
    // can leave in it, as a screen reader hears them.
    void theLargestVesselIsHeardWithItsAmount_data()
    {
        QTest::addColumn<QList<int>>("presses");
        QTest::addColumn<QString>("said");
        const int c = 2;
        const int capacity = design::puzzle(fixture::Fence).vessels[c].capacity;
        for (const auto& [amount, said] : design::kLitres) {
            if (amount > capacity)
                break;
            const std::optional<QList<int>> play =
                amount == capacity ? QList<int>{}
                                   : design::shortestPlay(design::oracleOf(fixture::Fence),
                                                          [amount](const design::RulesOracle& o) {
                                                              return o.litres(c) == amount;
                                                          });
            if (play)
                QTest::newRow(qPrintable(said)) << *play << said;
        }
    }
    void theLargestVesselIsHeardWithItsAmount()
    {
        QFETCH(QList<int>, presses);
        QFETCH(QString, said);
        QWidget* window = ui::openPuzzle(fixture::Fence);
        for (int n : presses)
            QTest::mouseClick(ui::pourButton(window, n), Qt::LeftButton);
        QCOMPARE(accessibleText(child(window, "Image2"), QAccessible::Name),
                 QStringLiteral("Сосуд \u0421, %1 из 12").arg(said));
    }

    // The completion is announced when it appears; the main menu's mark says "решена".
    void aSolveIsAnnounced()
    {
        QWidget* window = ui::openPuzzle(fixture::Jam);
        QLabel* mark = child<QLabel>(m_program->mainMenu(), design::puzzle(fixture::Jam).markLabel);
        QCOMPARE(accessibleText(mark, QAccessible::Name), QStringLiteral("не решена"));
        QWidget* button = child(m_program->mainMenu(), design::puzzle(fixture::Jam).menuButton);
        QCOMPARE(accessibleText(button, QAccessible::Description), QStringLiteral("не решена"));
        const QAccessible::Id buttonObject = accessibleObject(button);
        const QAccessible::Id markObject = accessibleObject(mark);
        g_events.clear();
        for (int n : design::solution(fixture::Jam))
            QTest::mouseClick(ui::pourButton(window, n), Qt::LeftButton);
        QVERIFY(g_events.contains({QStringLiteral("spokenAnnouncement"), kSpoken}));
        QVERIFY(accessibleText(child(window, "spokenAnnouncement"), QAccessible::Name)
                    .endsWith(design::kCompletionMessage));
        QCOMPARE(accessibleText(child(window, "Label3"), QAccessible::Name),
                 design::kCompletionMessage);
        QCOMPARE(accessibleText(mark, QAccessible::Name), QStringLiteral("решена"));
        QVERIFY(g_events.contains({mark->objectName(), QAccessible::NameChanged}));
        // Heard as the pupil comes back to the puzzle's button.
        QCOMPARE(accessibleText(button, QAccessible::Description), QStringLiteral("решена"));
        // A reader keeps what it last read of an object for a while (Orca 48 a description for
        // up to two seconds) and would say "не решена" again: the button and its mark are new
        // objects to it.
        QVERIFY(accessibleObject(button) != buttonObject);
        QVERIFY(accessibleObject(mark) != markObject);
    }

    // The step table's cells carry their headers for a screen reader.
    void tableCellsKnowTheirHeaders()
    {
        QWidget* window = ui::openPuzzle(fixture::Milk);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(ui::stepTable(window));
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Таблица ходов"));
        QAccessibleTableInterface* grid = face->tableInterface();
        QVERIFY(grid);
        QAccessibleInterface* cell = grid->cellAt(2, 0); // C in column 1
        QVERIFY(cell && cell->tableCellInterface());
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("8"));
        const auto rowHeaders = cell->tableCellInterface()->rowHeaderCells();
        const auto columnHeaders = cell->tableCellInterface()->columnHeaderCells();
        QVERIFY(!rowHeaders.isEmpty() && !columnHeaders.isEmpty());
        const QString rowHeader = rowHeaders.first()->text(QAccessible::Name);
        const QString columnHeader = columnHeaders.first()->text(QAccessible::Name);
        // Qt makes the header cells afresh for each call and leaves them to the caller.
        for (QAccessibleInterface* header : rowHeaders + columnHeaders)
            QAccessible::deleteAccessibleInterface(
                QAccessible::registerAccessibleInterface(header));
        QCOMPARE(rowHeader, QStringLiteral("8-литровый"));
        QCOMPARE(columnHeader, QStringLiteral("шаг 1"));
    }

    // A screen reader that asks for the cell at the table's corners, on its frame and its
    // headers' corner, to learn which cells are in view, finds the first step of the first
    // vessel and a step of the last one; a point on a cell gives that cell.
    void tableCornersGiveTheCellsInView_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("two vessels") << int(fixture::Honey);
        QTest::newRow("three vessels") << int(fixture::Milk);
    }
    void tableCornersGiveTheCellsInView()
    {
        QFETCH(int, index);
        QWidget* window = ui::openPuzzle(index);
        QWidget* table = ui::stepTable(window);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(table);
        QVERIFY(face && face->tableInterface());
        const QRect box = face->rect();
        const auto cellAt = [&](QPoint point) {
            QAccessibleInterface* cell = face->childAt(point.x(), point.y());
            return cell ? cell->tableCellInterface() : nullptr;
        };
        QAccessibleTableCellInterface* first = cellAt(box.topLeft() + QPoint(1, 1));
        QVERIFY(first);
        QCOMPARE(first->rowIndex(), 0);
        QCOMPARE(first->columnIndex(), 0);
        const int vessels = int(design::puzzle(index).vessels.size());
        QAccessibleTableCellInterface* last = cellAt(box.bottomRight() - QPoint(1, 1));
        QVERIFY(last);
        QCOMPARE(last->rowIndex(), vessels - 1);
        QAccessibleInterface* lastCell =
            face->tableInterface()->cellAt(last->rowIndex(), last->columnIndex());
        QVERIFY(lastCell && box.intersects(lastCell->rect()));
        // A point well inside the second vessel's first step.
        QAccessibleInterface* second = face->tableInterface()->cellAt(1, 0);
        QVERIFY(second);
        QAccessibleTableCellInterface* hit = cellAt(second->rect().center());
        QVERIFY(hit);
        QCOMPARE(hit->rowIndex(), 1);
        QCOMPARE(hit->columnIndex(), 0);
    }

    // A window moves just enough for its frame to be whole on a small screen, and not at all
    // where it fits.
    void windowsStayWholeOnSmallScreens_data()
    {
        QTest::addColumn<QRect>("available"); // the screen less its task bar
        QTest::addColumn<QMargins>("frame");  // what the window manager draws around a window
        const QMargins openbox(1, 20, 1, 5), windows(8, 31, 8, 8);
        QTest::newRow("1366 × 768") << QRect(0, 0, 1366, 728) << windows;
        QTest::newRow("1024 × 600") << QRect(0, 0, 1024, 560) << windows;
        QTest::newRow("1024 × 600, bar on the left") << QRect(48, 0, 976, 600) << windows;
        QTest::newRow("1024 × 600, openbox") << QRect(0, 0, 1024, 600) << openbox;
        QTest::newRow("1024 × 600, no frame") << QRect(0, 0, 1024, 600) << QMargins();
        QTest::newRow("1920 × 1080") << QRect(0, 0, 1920, 1040) << windows;
    }
    void windowsStayWholeOnSmallScreens()
    {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        for (int form : design::everyForm()) {
            const auto [designed, size] = design::windowPlace(design::formName(form));
            const QSize framed(size.width() + frame.left() + frame.right(),
                               size.height() + frame.top() + frame.bottom());
            const QPoint at = emk::framedPosition(designed, size, frame, available);
            const QRect placed(at, framed);
            if (available.contains(QRect(designed, framed))) {
                QCOMPARE(at, designed);
                continue;
            }
            // Moved no further than it must: along each axis it keeps its place, ends at the
            // screen's far edge, or, too large for the screen, starts at its near edge.
            const bool fitsAcross = framed.width() <= available.width();
            const bool fitsDown = framed.height() <= available.height();
            QVERIFY(!fitsAcross ||
                    (placed.left() >= available.left() && placed.right() <= available.right()));
            QVERIFY(!fitsDown ||
                    (placed.top() >= available.top() && placed.bottom() <= available.bottom()));
            QVERIFY(at.x() == designed.x() || (fitsAcross ? placed.right() == available.right()
                                                          : at.x() == available.left()));
            QVERIFY(at.y() == designed.y() ||
                    (fitsDown ? placed.bottom() == available.bottom() : at.y() == available.top()));
        }
        // Larger than the whole screen: the title bar and the left edge stay on it.
        QCOMPARE(emk::framedPosition({300, 200}, {2000, 1200}, frame, available),
                 available.topLeft());
    }

    // A dark desktop's tooltip colour would swallow the fixed dark texts: the designed pale
    // yellow stands in, under black; a light theme colour is kept with the theme's own text,
    // where every text stays readable on it.
    void darkDesktopsKeepTheTextsReadable_data()
    {
        QTest::addColumn<QColor>("tooltip");
        QTest::addColumn<QColor>("tooltipText");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("menuText");
        const QColor designed(255, 255, 225), black(Qt::black), white(Qt::white);
        QTest::newRow("dark grey") << QColor(53, 53, 53) << white << designed << black;
        QTest::newRow("dark blue") << QColor(20, 30, 90) << white << designed << black;
        QTest::newRow("light theme") << QColor(245, 245, 215) << QColor(40, 40, 40)
                                     << QColor(245, 245, 215) << QColor(40, 40, 40);
        // Light, but the green of the success texts would fall under 4.5 : 1 on it.
        QTest::newRow("light grey") << QColor(220, 220, 220) << black << designed << black;
        QTest::newRow("light, with a pale text")
            << QColor(245, 245, 215) << QColor(200, 200, 200) << designed << black;
        QTest::newRow("Qt's own") << QColor(0xff, 0xff, 0xdc) << black << designed << black;
    }
    void darkDesktopsKeepTheTextsReadable()
    {
        QFETCH(QColor, tooltip);
        QFETCH(QColor, tooltipText);
        QFETCH(QColor, background);
        QFETCH(QColor, menuText);
        m_program.reset();
        const QPalette original = QApplication::palette();
        const auto restore = qScopeGuard([&original] { QApplication::setPalette(original); });
        QPalette themed = original;
        themed.setColor(QPalette::ToolTipBase, tooltip);
        themed.setColor(QPalette::ToolTipText, tooltipText);
        QApplication::setPalette(themed);
        m_program = std::make_unique<emk::Program>();
        m_program->showMainMenu();
        QWidget* about = ui::openFromMenu(m_program->mainMenu(), 10);
        QVERIFY(about);
        about->close();
        QWidget* potion = ui::openPuzzle(fixture::Potion);
        QVERIFY(potion);
        for (QWidget* window : {static_cast<QWidget*>(m_program->mainMenu()), about, potion})
            QCOMPARE(window->palette().color(QPalette::Window), background);
        QCOMPARE(m_program->mainMenu()->menuBar()->palette().color(QPalette::ButtonText), menuText);
    }
};

QTEST_MAIN(TestClassroom)
#include "test_classroom.moc"
