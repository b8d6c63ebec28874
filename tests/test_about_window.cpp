// The About window: its frame, design, credit and note, and the note keeping an edit.
#include "arial_metrics.h"
#include "design_layout.h"
#include "picture_check.h"
#include "ui/main_menu_window.h"
#include "ui/program.h"
#include "widget_fixture.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QTextBlock>

// Checks the About window, which is reached through the main menu's entry 10; init starts a fresh
// program for each test and cleanup drops it, so no window, edit or focus carries over from one
// test to the next.
class TestAboutWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<emk::Program> m_program;

    // Once opened: the window is built at its first opening.
    static QWidget* about() { return emk::test::topLevelNamed(QStringLiteral("Form10")); }
    // Finds a child by object name anywhere under the About window, so the window must already be
    // open; a name that is not there gives null.
    template <typename T = QWidget> T* control(const char* name) const
    {
        return about()->findChild<T*>(QString::fromLatin1(name));
    }
    QTextEdit* note() const { return control<QTextEdit>("Memo1"); }
    // Opens the window as a pupil would, through the main menu, so the tests exercise the same
    // path the menu uses.
    void openFromMenu() const { ui::openFromMenu(m_program->mainMenu(), 10); }

private slots:
    void init() { m_program = ui::startProgram(); }
    void cleanup() { m_program.reset(); }

    void toolWindowThatCannotBeResized()
    {
        openFromMenu();
        QCOMPARE(about()->objectName(), QStringLiteral("Form10"));
        QCOMPARE(about()->windowTitle(), design::about::kCaption);
        // A tool window with a close button but no minimise or maximise buttons.
        QCOMPARE(about()->windowType(), Qt::Tool);
        const Qt::WindowFlags flags = about()->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes are what make the window impossible to resize; the next
        // check pins that fixed size to the design's client size.
        QCOMPARE(about()->minimumSize(), about()->maximumSize());
        QCOMPARE(about()->size(), design::about::kClientSize);
        QCOMPARE(about()->palette().color(QPalette::Window), design::kBackground);
    }

    // Each row gives a label's object name, whether it is italic, and its text colour; all three
    // labels must also be bold, 16 pixels high and drawn in Arial metrics.
    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("title") << "Label1" << false << design::kDesktopBlue;
        QTest::newRow("version") << "Label2" << true << design::kDesktopBlue;
        QTest::newRow("credit") << "Label3" << false << design::kGreen;
    }
    void labels()
    {
        QFETCH(QString, name);
        QFETCH(bool, italic);
        QFETCH(QColor, colour);
        openFromMenu();
        auto* label = about()->findChild<QLabel*>(name);
        // The font family is printed on failure, so a substituted font can be seen in the log.
        QVERIFY2(emk::test::drawsInArialMetrics(label->font()), qPrintable(label->font().family()));
        QCOMPARE(label->font().pixelSize(), 16);
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().italic(), italic);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    }

    void titleVersionAndCredit()
    {
        openFromMenu();
        auto* title = control<QLabel>("Label1");
        QCOMPARE(title->text(), design::about::kTitle);
        // Centred over the window, as designed.
        QVERIFY(title->fontMetrics().horizontalAdvance(title->text()) <= title->width());
        QCOMPARE(title->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(control<QLabel>("Label2")->text(), design::about::kVersion);
        auto* credit = control<QLabel>("Label3");
        // Four lines of the credit fit its fixed box.
        QVERIFY(credit->heightForWidth(credit->width()) <= credit->height());
        QVERIFY(credit->wordWrap());
        QCOMPARE(credit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        const QStringList lines = credit->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("Автор"));
        QCOMPARE(lines[1], QStringLiteral("Команда «Ёмкостника»"));
        // Every direct child must lie wholly inside the window's rect, so no control is cut off at
        // an edge.
        for (QWidget* c : about()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(about()->rect().contains(c->geometry()), qPrintable(c->objectName()));
    }

    // Where the design puts each control; the title and the version start where designed, the
    // version sized to its text.
    void controlsWhereDesigned()
    {
        openFromMenu();
        QCOMPARE(control("Label1")->pos(), design::about::kTitleAt);
        QCOMPARE(control("Label2")->pos(), design::about::kVersionAt);
        // A size equal to sizeHint means the version label is sized to its text rather than to a
        // fixed box.
        QCOMPARE(control("Label2")->size(), control("Label2")->sizeHint());
        QCOMPARE(control("Image1")->geometry(), design::about::kPicture);
        QCOMPARE(control("Label3")->geometry(), design::about::kCredit);
        QCOMPARE(control("Memo1")->geometry(), design::about::kNote);
        ui::checkShows(control("Image1"), design::kPouring);
    }

    void noteNamesBothTopics()
    {
        openFromMenu();
        // Waiting until the window is exposed means fonts, geometry and wrapping are real before
        // any line is measured.
        QVERIFY(QTest::qWaitForWindowExposed(about()));
        QTextEdit* memo = note();
        QVERIFY(!memo->isReadOnly());
        QCOMPARE(memo->font().pixelSize(), 16);
        QCOMPARE(memo->palette().color(QPalette::Text), design::kBlue);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Splitting on '\n' counts hard line breaks only; ui::linesFit below checks that no line
        // wraps within the note's width.
        const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 8);
        for (const QString& line : lines)
            QVERIFY2(line.size() <= 40, qPrintable(line));
        // Every paragraph block must be centred, not only the first one.
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
            QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // Joining the lines with spaces puts each topic's name back together, since every topic is
        // broken over two lines.
        const QString text = lines.join(QLatin1Char(' '));
        QVERIFY(text.contains(QStringLiteral("\"Табличная форма записи плана действий\"")));
        QVERIFY(text.contains(QStringLiteral("\"Алгоритмы и исполнители\"")));
        QVERIFY(text.contains(QStringLiteral("Босов")));
        // Each topic is broken over two lines.
        for (const QString& topic : {QStringLiteral("\"Табличная"), QStringLiteral("\"Алгоритмы")})
            for (const QString& line : lines)
                if (line.contains(topic))
                    QVERIFY(!line.endsWith(QLatin1Char('"')));
        QVERIFY(ui::linesFit(memo));
        QCOMPARE(memo->frameWidth(), 1);
    }

    void noteKeepsAnEditAcrossOpenings()
    {
        openFromMenu();
        // The window is modal, so the main menu cannot be used while it is open.
        QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(about()));
        ui::checkPlaced(about(), design::about::kScreenPosition);
        note()->setFocus();
        // The cursor is moved to the end so that the typed text follows the note's last word.
        note()->moveCursor(QTextCursor::End);
        QTest::keyClicks(note(), " Ok!");
        // After closing, the same window opened again must still hold the typed text at its end.
        about()->close();
        QVERIFY(!about()->isVisible());
        openFromMenu();
        QVERIFY(about()->isVisible());
        QVERIFY(note()->toPlainText().endsWith(QStringLiteral("учебнику. Ok!")));
    }
};

// QTEST_MAIN creates the QApplication that the widgets need before the tests run.
QTEST_MAIN(TestAboutWindow)
#include "test_about_window.moc"
