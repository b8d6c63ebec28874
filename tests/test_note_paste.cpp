// Pasting into the About note the ways a pupil does, with nothing, text or formatted text copied.
#include "top_level.h"
#include "ui/program.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <functional>

namespace {

enum class Copied { ClearedClipboard, DataWithoutFormat, PlainText, FormattedText };
enum class PasteBy { CtrlV, ShiftInsert, MiddleClick };

const QString kCopied = QStringLiteral("налей 4 л");

// Right after a school computer starts no program owns the clipboard: X11 then answers with
// data that has no format at all, which an empty QMimeData stands for on any platform.
void putOnClipboard(Copied copied)
{
    QClipboard* clipboard = QApplication::clipboard();
    for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (mode == QClipboard::Selection && !clipboard->supportsSelection())
            continue;
        auto* data = new QMimeData;
        if (copied == Copied::PlainText)
            data->setText(kCopied);
        if (copied == Copied::FormattedText)
            data->setHtml(QStringLiteral("<b>") + kCopied + QStringLiteral("</b>"));
        if (copied == Copied::ClearedClipboard) {
            delete data;
            clipboard->clear(mode);
        } else {
            clipboard->setMimeData(data, mode);
        }
    }
}

} // namespace

Q_DECLARE_METATYPE(Copied)
Q_DECLARE_METATYPE(PasteBy)

class TestNotePaste : public QObject {
    Q_OBJECT

    std::unique_ptr<emk::Program> m_program;

    static QWidget* mainMenu() { return emk::test::topLevelNamed(QStringLiteral("Form1")); }

    // Opens About from the main menu, runs inside(about) while it is the modal window, then
    // closes it; whether the show waits for the close in a loop of its own or returns at once.
    // Returns whether About was open and modal.
    static bool whileAboutOpen(const std::function<void(QWidget*)>& inside)
    {
        bool ran = false, modal = false;
        QTimer::singleShot(0, [&] {
            if (QWidget* about = QApplication::activeModalWidget()) {
                modal = about->objectName() == QLatin1String("Form10");
                inside(about);
                about->close();
            }
            ran = true;
        });
        auto* bar = mainMenu()->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
        bar->findChild<QAction*>(QStringLiteral("MenuItem1"))->trigger();
        return QTest::qWaitFor([&ran] { return ran; }) && modal;
    }

private slots:
    void initTestCase()
    {
        m_program = std::make_unique<emk::Program>();
        mainMenu()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainMenu()));
    }

    void pastesPlainTextOrNothing_data()
    {
        QTest::addColumn<Copied>("copied");
        QTest::addColumn<PasteBy>("by");
        const std::pair<const char*, Copied> copies[] = {
            {"cleared clipboard", Copied::ClearedClipboard},
            {"data without format", Copied::DataWithoutFormat},
            {"plain text", Copied::PlainText},
            {"formatted text", Copied::FormattedText}};
        const std::pair<const char*, PasteBy> ways[] = {{"Ctrl+V", PasteBy::CtrlV},
                                                        {"Shift+Insert", PasteBy::ShiftInsert},
                                                        {"middle click", PasteBy::MiddleClick}};
        for (const auto& [copyName, copied] : copies)
            for (const auto& [wayName, by] : ways)
                QTest::addRow("%s, %s", copyName, wayName) << copied << by;
    }
    void pastesPlainTextOrNothing()
    {
        QFETCH(Copied, copied);
        QFETCH(PasteBy, by);
        const bool withText = copied == Copied::PlainText || copied == Copied::FormattedText;
        // The middle button pastes the selection, which only some window systems keep.
        const bool pastes = withText && (by != PasteBy::MiddleClick ||
                                         QApplication::clipboard()->supportsSelection());
        QString before, after;
        bool editable = false, plain = true;
        const bool wasModal = whileAboutOpen([&](QWidget* about) {
            auto* note = about->findChild<QTextEdit*>(QStringLiteral("Memo1"));
            note->setFocus();
            note->moveCursor(QTextCursor::End);
            before = note->toPlainText();
            putOnClipboard(copied);
            if (by == PasteBy::CtrlV)
                QTest::keyClick(note, Qt::Key_V, Qt::ControlModifier);
            else if (by == PasteBy::ShiftInsert)
                QTest::keyClick(note, Qt::Key_Insert, Qt::ShiftModifier);
            else
                QTest::mouseClick(note->viewport(), Qt::MiddleButton, {},
                                  note->cursorRect().center());
            after = note->toPlainText();
            editable = !note->isReadOnly();
            for (QTextBlock block = note->document()->begin(); block.isValid();
                 block = block.next())
                for (auto piece = block.begin(); !piece.atEnd(); ++piece)
                    plain = plain && !piece.fragment().charFormat().font().bold();
            // Still a note the pupil can type into.
            QTest::keyClicks(note, "!");
            editable = editable && note->toPlainText().size() == after.size() + 1;
            QTest::keyClick(note, Qt::Key_Backspace);
        });
        QVERIFY(wasModal);
        QVERIFY(editable);
        if (pastes) {
            QVERIFY2(after.contains(kCopied), qPrintable(after));
            QCOMPARE(after.size(), before.size() + kCopied.size());
            QVERIFY(plain);
        } else {
            QCOMPARE(after, before);
        }
    }
};

QTEST_MAIN(TestNotePaste)
#include "test_note_paste.moc"
