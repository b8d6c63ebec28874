// What a blind pupil hears: the real Orca on a real X server, driven with keys, its speech read
// from the file its speech output writes, held to the design's texts and numbers.
#include "design_layout.h"
#include "design_speech.h"
#include "play_search.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// How long the test waits for something it needs before it calls it a hang. It never waits
// longer than the thing takes: every wait ends on what it waits for.
constexpr int kPatienceMs = 30'000;

// The puzzles by their place in the catalogue and the main menu.
enum Named : int { Honey = 0, Heroes = 1, Jam = 4, Sponge = 7 };

// A puzzle window's tab order: the story, the six pour buttons, the table, "Заново".
constexpr int kStoryStop = 0, kTableStop = 7, kRestartStop = 8;

QString env(const char* name)
{
    return qEnvironmentVariable(name);
}

// Orca's utterances, read as its speech output appends them.
class Utterances {
public:
    explicit Utterances(QString path)
        : m_file(std::move(path))
    {
    }

    // Waits for the next utterance at or after the cursor that `heard` accepts; the cursor then
    // stands after it. Fails with everything heard meanwhile.
    bool waitFor(const std::function<bool(const QString&)>& heard, const QString& what)
    {
        QElapsedTimer waited;
        waited.start();
        const qsizetype from = m_cursor;
        const bool found = QTest::qWaitFor(
            [&] {
                readNew();
                for (; m_cursor < m_said.size(); ++m_cursor)
                    if (heard(m_said[m_cursor])) {
                        ++m_cursor;
                        return true;
                    }
                return false;
            },
            kPatienceMs);
        if (!found) {
            qWarning().noquote() << "waited for" << what
                                 << "and heard:" << m_said.mid(from).join(QStringLiteral(" | "));
            return false;
        }
        m_lastWaitMs = waited.elapsed();
        return true;
    }
    bool waitForContaining(const QString& text)
    {
        return waitFor([&](const QString& said) { return said.contains(text); },
                       QLatin1Char('"') + text + QLatin1Char('"'));
    }
    bool waitForAny()
    {
        return waitFor([](const QString&) { return true; }, QStringLiteral("any words"));
    }
    // Skips what was said so far.
    void catchUp()
    {
        readNew();
        m_cursor = m_said.size();
    }
    qint64 lastWaitMs() const { return m_lastWaitMs; }
    QString last() const { return m_cursor > 0 ? m_said[m_cursor - 1] : QString(); }

private:
    void readNew()
    {
        QFile file(m_file);
        if (!file.open(QIODevice::ReadOnly))
            return;
        file.seek(m_read);
        m_pending += file.readAll();
        m_read = file.pos();
        qsizetype end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            const QJsonObject line = QJsonDocument::fromJson(m_pending.left(end)).object();
            m_pending.remove(0, end + 1);
            if (line.value(QStringLiteral("kind")).toString() == QLatin1String("speak"))
                m_said << line.value(QStringLiteral("text")).toString().trimmed();
        }
    }

    QString m_file;
    qint64 m_read = 0;
    QByteArray m_pending;
    QStringList m_said;
    qsizetype m_cursor = 0;
    qint64 m_lastWaitMs = 0;
};

// The utterance is this text and nothing more, less a final full stop.
auto exactly(const QString& text)
{
    return [text](const QString& said) { return said == text || said == text + QLatin1Char('.'); };
}

// One call with dbus-send on the bus named (--session, or --bus=ADDRESS): the reply's values
// as it prints them, or a null string where the call failed. The test makes no D-Bus connection
// of its own: a leak of the program's own D-Bus use is then the sanitizers' alone to report.
QString busCall(const QString& bus, const QString& destination, const QString& path,
                const QString& method, const QStringList& arguments = {})
{
    QProcess send;
    send.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    send.start(QStringLiteral("dbus-send"),
               QStringList{bus, QStringLiteral("--print-reply=literal"),
                           QStringLiteral("--dest=") + destination, path, method} +
                   arguments);
    if (!send.waitForFinished(kPatienceMs) || send.exitStatus() != QProcess::NormalExit ||
        send.exitCode() != 0)
        return QString();
    return QString::fromUtf8(send.readAllStandardOutput()).trimmed();
}

QString storyLine(const design::Puzzle& puzzle, int line)
{
    return puzzle.story[line].trimmed();
}

} // namespace

// One run of the program serves every test, as one serves a pupil's lesson: each test goes on
// from the main menu as the one before left it. Orca 48 keeps its list of dead objects for a
// minute by a key that objects of a program started after another one's end may share with the
// dead program's, and then says nothing of the new program's windows.
class TestListening : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_windowManager, m_orca, m_program;
    std::unique_ptr<Utterances> m_heard;
    QStringList m_latencies; // key to the words it caused, for the log
    int m_menuButton = 0;    // the main menu's button that has the focus
    QSet<int> m_solved;      // the puzzles solved in this run

    // One key as the pupil presses it, with the X server's test extension.
    static void press(const QString& key)
    {
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), key}), 0);
    }

    // A key, then the words it must cause.
    bool pressAndHear(const QString& key, const std::function<bool(const QString&)>& heard,
                      const QString& what)
    {
        m_heard->catchUp();
        press(key);
        if (!m_heard->waitFor(heard, what))
            return false;
        m_latencies << QStringLiteral("%1 → %2 ms").arg(key).arg(m_heard->lastWaitMs());
        return true;
    }
    bool pressAndHear(const QString& key, const QString& contained)
    {
        return pressAndHear(
            key, [&](const QString& said) { return said.contains(contained); },
            QLatin1Char('"') + contained + QLatin1Char('"'));
    }

    static QProcessEnvironment sessionEnvironment()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        return environment;
    }

    // The program started; what Orca says of it from now on is still to be heard.
    bool launchProgram()
    {
        m_heard->catchUp();
        QProcessEnvironment environment = sessionEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_program.setProcessEnvironment(environment);
        m_program.setProcessChannelMode(QProcess::ForwardedChannels);
        m_program.start(env("EMK_PROGRAM"), {});
        m_menuButton = 0;
        m_solved.clear();
        return m_program.waitForStarted();
    }

    // The program's main menu, said when the program starts, the focus where the test before
    // left it.
    bool atMainMenu()
    {
        if (m_program.state() != QProcess::NotRunning)
            return true;
        return launchProgram() && m_heard->waitForContaining(QStringLiteral("Ёмкостник")) &&
               m_heard->waitForContaining(design::puzzle(Honey).menuCaption);
    }

    // The main menu's window has the X server's keyboard focus.
    static bool mainMenuActive()
    {
        return QTest::qWaitFor(
            [] {
                QProcess active;
                active.start(QStringLiteral("xdotool"),
                             {QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")});
                return active.waitForFinished(kPatienceMs) && active.exitCode() == 0 &&
                       QString::fromUtf8(active.readAllStandardOutput()).trimmed() ==
                           QStringLiteral("Ёмкостник");
            },
            kPatienceMs);
    }

    // Tab or Shift+Tab through the main menu to the puzzle's button, hearing each button passed.
    bool focusMenuButton(int to)
    {
        while (m_menuButton != to) {
            const bool forward = to > m_menuButton;
            m_menuButton += forward ? 1 : -1;
            if (!pressAndHear(forward ? QStringLiteral("Tab") : QStringLiteral("shift+Tab"),
                              design::puzzle(m_menuButton).menuCaption))
                return false;
        }
        return true;
    }

    // The mark a menu button says after its caption, as the run has left its puzzle.
    bool hearSolvedMark(int button)
    {
        const QString mark =
            m_solved.contains(button) ? QStringLiteral("решена") : QStringLiteral("не решена");
        return m_heard->waitFor(exactly(mark), mark);
    }

    void stopProgram()
    {
        if (m_program.state() == QProcess::NotRunning)
            return;
        m_program.terminate();
        if (!m_program.waitForFinished(kPatienceMs))
            m_program.kill();
        m_program.waitForFinished();
    }

    // From the main menu, the puzzle's window opened with the keyboard: its title, then the
    // first line of its story, which has the focus.
    bool openPuzzle(int index)
    {
        if (!focusMenuButton(index))
            return false;
        const design::Puzzle& puzzle = design::puzzle(index);
        return pressAndHear(QStringLiteral("space"), puzzle.caption) &&
               m_heard->waitForContaining(storyLine(puzzle, 0));
    }

    // Tab or Shift+Tab from one stop of the tab order to another, hearing each stop passed.
    bool moveFocus(int& at, int to, const design::Puzzle& puzzle)
    {
        while (at != to) {
            const bool forward = to > at;
            at += forward ? 1 : -1;
            const QString key = forward ? QStringLiteral("Tab") : QStringLiteral("shift+Tab");
            if (at == kTableStop) {
                // The table is heard by its name, or, where Orca passes over the table's own
                // focus for the cell said right after it, by that cell with its headers.
                if (!pressAndHear(
                        key,
                        [](const QString& said) {
                            return said.contains(QStringLiteral("Таблица ходов")) ||
                                   said.contains(QStringLiteral(", шаг "));
                        },
                        QStringLiteral("the table")))
                    return false;
                continue;
            }
            const QString expected = at == kStoryStop ? QStringLiteral("Условие задачи")
                                     : at == kRestartStop ? design::kRestartCaption
                                                          : puzzle.pourCaptions[at - 1];
            if (!pressAndHear(key, expected))
                return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!env("DISPLAY").isEmpty(), "an X server is needed (xvfb-run)");
        QVERIFY2(!env("DBUS_SESSION_BUS_ADDRESS").isEmpty(),
                 "a private session bus is needed (dbus-run-session)");
        QVERIFY2(!env("EMK_PROGRAM").isEmpty(), "EMK_PROGRAM names the program");
        QVERIFY(m_dir.isValid());

        // The window manager, ready when it runs its start-up command.
        const QString wmReady = m_dir.filePath(QStringLiteral("wm-ready"));
        m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_windowManager.start(QStringLiteral("openbox"),
                              {QStringLiteral("--startup"), QStringLiteral("touch ") + wmReady});
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(wmReady); }, kPatienceMs));

        // The accessibility bus and its registry, started as any desktop starts them.
        const QString address =
            busCall(QStringLiteral("--session"), QStringLiteral("org.a11y.Bus"),
                    QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus.GetAddress"));
        QVERIFY2(!address.isEmpty(), "the accessibility bus has no address");
        const QString a11y = QStringLiteral("--bus=") + address;
        const QString bus = QStringLiteral("org.freedesktop.DBus");
        const QString busPath = QStringLiteral("/org/freedesktop/DBus");
        const QString registry = QStringLiteral("string:org.a11y.atspi.Registry");
        QVERIFY(!busCall(a11y, bus, busPath, bus + QStringLiteral(".StartServiceByName"),
                         {registry, QStringLiteral("uint32:0")})
                     .isNull());
        QVERIFY(QTest::qWaitFor(
            [&] {
                return busCall(a11y, bus, busPath, bus + QStringLiteral(".NameHasOwner"),
                               {registry}) == QStringLiteral("boolean true");
            },
            kPatienceMs));

        // Orca, speaking into a file through a speech output of this test's own.
        const QString prefs = m_dir.filePath(QStringLiteral("orca"));
        QVERIFY(QDir().mkpath(prefs));
        QFile customizations(prefs + QStringLiteral("/orca-customizations.py"));
        QVERIFY(customizations.open(QIODevice::WriteOnly));
        customizations.write("import orca.settings\n"
                             "orca.settings.speechServerFactory = 'utterance_file_speech'\n"
                             "orca.settings.speechFactoryModules = ['utterance_file_speech']\n"
                             "orca.settings.enableKeyEcho = False\n"
                             "orca.settings.enableMouseReview = True\n");
        customizations.close();
        const QString said = m_dir.filePath(QStringLiteral("said.jsonl"));
        m_heard = std::make_unique<Utterances>(said);
        QProcessEnvironment environment = sessionEnvironment();
        environment.insert(QStringLiteral("EMK_UTTERANCE_FILE"), said);
        environment.insert(QStringLiteral("PYTHONPATH"), env("EMK_SPEECH_OUTPUT_DIR"));
        m_orca.setProcessEnvironment(environment);
        m_orca.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_orca.setStandardOutputFile(QProcess::nullDevice());
        QStringList arguments{QStringLiteral("--user-prefs"), prefs};
        if (!env("EMK_ORCA_DEBUG").isEmpty()) {
            arguments << QStringLiteral("--debug-file") << env("EMK_ORCA_DEBUG");
            // What was said is kept beside Orca's log.
            m_dir.setAutoRemove(false);
            qInfo().noquote() << "said:" << said;
        }
        m_orca.start(QStringLiteral("orca"), arguments);
        QVERIFY(m_orca.waitForStarted());
        // Orca's first words say it is listening.
        QVERIFY(m_heard->waitForAny());
    }

    // A test that failed may have left a window open or the focus anywhere: the next test
    // starts with a program of its own, which Orca 43 hears, if Orca 48 does not.
    void cleanup()
    {
        if (QTest::currentTestFailed())
            stopProgram();
    }

    void cleanupTestCase()
    {
        stopProgram();
        for (QProcess* process : {&m_orca, &m_windowManager}) {
            process->terminate();
            if (!process->waitForFinished(kPatienceMs))
                process->kill();
        }
        qInfo().noquote() << "from key to words:" << m_latencies.join(QStringLiteral(", "));
    }

    // A two-vessel and a three-vessel puzzle played through a shortest solution by ear: every
    // press says each vessel it changed and then the congratulation; the table is read cell by
    // cell with its headers; "Заново" says the fresh start, a refused pour its reason; back on
    // the main menu the puzzle is solved. The first, the last puzzle the program prepares, is
    // opened by keys pressed the moment the main menu has the keyboard, while the windows are
    // still being prepared, ahead of its own turn: the run's first test, in a fresh program.
    void aPuzzleIsPlayedByEar_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("opened at once, the last to be prepared: Губка Боб") << int(Sponge) << true;
        QTest::newRow("two vessels: Винни-Пух и пчелы") << int(Honey) << false;
        QTest::newRow("three vessels: Карлсон и варенье") << int(Jam) << false;
    }
    void aPuzzleIsPlayedByEar()
    {
        QFETCH(int, index);
        QFETCH(bool, atOnce);
        const design::Puzzle& puzzle = design::puzzle(index);
        if (atOnce) {
            QVERIFY2(m_program.state() == QProcess::NotRunning,
                     "opened at once after the program's start: the run's first test");
            QVERIFY(launchProgram());
            QVERIFY(mainMenuActive());
            QStringList keys{QStringLiteral("key")};
            for (int button = 1; button <= index; ++button)
                keys << QStringLiteral("Tab");
            keys << QStringLiteral("space");
            QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), keys), 0);
            m_menuButton = index;
            // The window's title, not its menu button's.
            QVERIFY(m_heard->waitFor(
                [&](const QString& said) {
                    return said.contains(puzzle.caption) &&
                           !said.contains(QStringLiteral("button"));
                },
                puzzle.caption));
            QVERIFY(m_heard->waitForContaining(storyLine(puzzle, 0)));
        } else {
            QVERIFY(atMainMenu());
            QVERIFY(openPuzzle(index));
        }

        design::RulesOracle game = design::oracleOf(index);
        int at = kStoryStop;
        for (int button : design::solution(index)) {
            QVERIFY(moveFocus(at, button, puzzle));
            const design::RulesOracle before = game;
            game.press(button);
            const QString expected = design::pressSaid(before, game);
            QVERIFY(pressAndHear(QStringLiteral("space"), expected));
            qInfo().noquote() << puzzle.pourCaptions[button - 1] << "→" << m_heard->last();
        }
        QVERIFY(game.solved());
        // The locked buttons leave the focus on "Заново", before the table.
        at = kRestartStop;
        QVERIFY(pressAndHear(QStringLiteral("shift+Tab"), design::cellSaid(game, 1, 1)));
        qInfo().noquote() << "the table entered →" << m_heard->last();
        QVERIFY(pressAndHear(QStringLiteral("Down"), design::cellSaid(game, 1, 2)));
        qInfo().noquote() << "Down →" << m_heard->last();
        QVERIFY(pressAndHear(QStringLiteral("Tab"), design::kRestartCaption));

        game.restart();
        QVERIFY(pressAndHear(QStringLiteral("space"), design::restartSaid(game)));
        qInfo().noquote() << "Заново →" << m_heard->last();
        at = kRestartStop;
        QVERIFY(moveFocus(at, 1, puzzle));
        QVERIFY(pressAndHear(QStringLiteral("space"), design::emptyRefusalSaid(0)));
        qInfo().noquote() << puzzle.pourCaptions[0] << "→" << m_heard->last();

        // Closed, the window gives the focus back to its button, which now says it is solved.
        QVERIFY(pressAndHear(QStringLiteral("alt+F4"), puzzle.menuCaption));
        m_solved.insert(index);
        QVERIFY(hearSolvedMark(index));
    }

    // The main menu says each puzzle and whether the run has solved it as its button takes the
    // focus: walked down to the first button, then up to the last, each one reached is heard.
    void theMainMenuSaysEachPuzzle()
    {
        QVERIFY(atMainMenu());
        if (m_menuButton == 0)
            QVERIFY(focusMenuButton(1));
        while (m_menuButton > 0) {
            QVERIFY(focusMenuButton(m_menuButton - 1));
            QVERIFY(hearSolvedMark(m_menuButton));
        }
        while (m_menuButton < int(design::puzzles().size()) - 1) {
            QVERIFY(focusMenuButton(m_menuButton + 1));
            QVERIFY(hearSolvedMark(m_menuButton));
        }
    }

    // In a window made ahead while hidden and not opened before, Orca's flat review walks every
    // line of controls and its mouse review names the vessel under the pointer.
    void reviewReachesEveryControl()
    {
        const design::Puzzle& puzzle = design::puzzle(Heroes);
        QVERIFY(atMainMenu());
        QVERIFY(openPuzzle(Heroes));
        QStringList wanted;
        for (int v = 0; v < puzzle.vessels.size(); ++v)
            wanted << QStringLiteral("Сосуд %1, %2 из %3")
                          .arg(design::kVesselLetters[v], design::litresSaid(0))
                          .arg(puzzle.vessels[v].capacity);
        // The story line by line: arrowing through it would be heard only where Orca has taken
        // the key before the caret moves, which a loaded machine does not promise.
        for (int line = 0; line < puzzle.story.size(); ++line)
            wanted << storyLine(puzzle, line);
        wanted << puzzle.pourCaptions << design::kRestartCaption;
        // The table: Orca 43 reads its headers among the lines; Orca 48 reads each vessel's row
        // as a line of its cells alone, all empty in a window not yet played.
        bool stepHeader = false, rowHeader = false;
        int emptyRows = 0;
        const auto tableHeard = [&] {
            return (stepHeader && rowHeader) || emptyRows >= puzzle.vessels.size();
        };
        const auto hearTable = [&](const QString& line) {
            stepHeader = stepHeader || line.contains(QStringLiteral("шаг 1"));
            rowHeader = rowHeader || line.contains(puzzle.vessels[0].rowHeader);
            const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (!words.isEmpty() &&
                std::all_of(words.begin(), words.end(),
                            [](const QString& word) { return word == design::kEmptyCellSaid; }))
                ++emptyRows;
        };
        // Flat review: the current line, then line after line to the last.
        QStringList heard;
        // False once a key says nothing more: the last line was passed.
        const auto hearLine = [&](const QString& key) {
            m_heard->catchUp();
            press(key);
            if (!m_heard->waitForAny())
                return false;
            heard << m_heard->last();
            return true;
        };
        const auto heardLine = [&](const QString& text) {
            return !heard.isEmpty() && heard.last().contains(text);
        };
        QVERIFY(hearLine(QStringLiteral("KP_Up")));
        wanted.removeIf(heardLine);
        hearTable(heard.last());
        for (int line = 0; line < 30 && !(wanted.isEmpty() && tableHeard()); ++line) {
            if (!hearLine(QStringLiteral("KP_Page_Up")))
                break;
            wanted.removeIf(heardLine);
            hearTable(heard.last());
        }
        if (!tableHeard())
            wanted << QStringLiteral("the table");
        QVERIFY2(wanted.isEmpty(),
                 qPrintable(QStringLiteral("flat review missed: ") +
                            wanted.join(QStringLiteral(", ")) + QStringLiteral("; heard: ") +
                            heard.join(QStringLiteral(" | "))));

        // Mouse review over vessel B's drawing, placed where the window's client area is.
        QProcess geometry;
        geometry.start(QStringLiteral("xdotool"),
                       {QStringLiteral("getactivewindow"), QStringLiteral("getwindowgeometry"),
                        QStringLiteral("--shell")});
        QVERIFY(geometry.waitForFinished(kPatienceMs));
        const QString shell = QString::fromLatin1(geometry.readAllStandardOutput());
        const auto value = [&](const char* name) {
            return QRegularExpression(QLatin1String(name) + QStringLiteral("=(-?\\d+)"))
                .match(shell)
                .captured(1)
                .toInt();
        };
        const QRect box = design::puzzleWindows()[Heroes].pictures[1].box; // Image3, vessel B
        const QPoint centre = QPoint(value("X"), value("Y")) + box.center();
        m_heard->catchUp();
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                   {QStringLiteral("mousemove"), QString::number(centre.x()),
                                    QString::number(centre.y())}),
                 0);
        QVERIFY(m_heard->waitForContaining(QStringLiteral("Сосуд B, %1 из %2")
                                               .arg(design::litresSaid(0))
                                               .arg(puzzle.vessels[1].capacity)));
    }
};

QTEST_GUILESS_MAIN(TestListening)
#include "test_listening.moc"
