// What a blind pupil hears: the real Orca on a real X server, driven with keys, its speech read
// from the file its speech output writes, held to the design's texts and numbers.
#include "design_layout.h"
#include "design_speech.h"
#include "play_search.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// How long the test waits for something it needs before it calls it a hang. It never waits
// longer than the thing takes: every wait ends on what it waits for.
constexpr int kPatienceMs = 30'000;

// The puzzles by their place in the catalogue and the main menu.
enum Named : int { Honey = 0, Jam = 4 };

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

QString storyLine(const design::Puzzle& puzzle, int line)
{
    return puzzle.story[line].trimmed();
}

} // namespace

class TestListening : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_windowManager, m_orca, m_program;
    std::unique_ptr<Utterances> m_heard;
    QStringList m_latencies; // key to the words it caused, for the log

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

    // A fresh program: its main menu said, the focus on its first button.
    bool startProgram()
    {
        m_heard->catchUp();
        QProcessEnvironment environment = sessionEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_program.setProcessEnvironment(environment);
        m_program.setProcessChannelMode(QProcess::ForwardedChannels);
        m_program.start(env("EMK_PROGRAM"), {});
        if (!m_program.waitForStarted())
            return false;
        return m_heard->waitForContaining(QStringLiteral("Ёмкостник")) &&
               m_heard->waitForContaining(design::puzzle(Honey).menuCaption);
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

    // From the main menu's first button, the puzzle's window opened with the keyboard: its
    // title, then the first line of its story, which has the focus.
    bool openPuzzle(int index)
    {
        for (int button = 1; button <= index; ++button)
            if (!pressAndHear(QStringLiteral("Tab"), design::puzzle(button).menuCaption))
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
        QDBusInterface bus(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                           QStringLiteral("org.a11y.Bus"));
        const QDBusReply<QString> address = bus.call(QStringLiteral("GetAddress"));
        QVERIFY2(address.isValid(), qPrintable(address.error().message()));
        QDBusConnection a11y =
            QDBusConnection::connectToBus(address.value(), QStringLiteral("a11y"));
        QVERIFY(a11y.isConnected());
        const QString registry = QStringLiteral("org.a11y.atspi.Registry");
        a11y.interface()->startService(registry);
        const bool registryReady = QTest::qWaitFor(
            [&] { return a11y.interface()->isServiceRegistered(registry).value(); }, kPatienceMs);
        // The test only looks: Orca and the program make their own connections.
        QDBusConnection::disconnectFromBus(QStringLiteral("a11y"));
        QVERIFY(registryReady);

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
        if (!env("EMK_ORCA_DEBUG").isEmpty())
            arguments << QStringLiteral("--debug-file") << env("EMK_ORCA_DEBUG");
        m_orca.start(QStringLiteral("orca"), arguments);
        QVERIFY(m_orca.waitForStarted());
        // Orca's first words say it is listening.
        QVERIFY(m_heard->waitForAny());
    }

    void init() { QVERIFY(startProgram()); }
    void cleanup() { stopProgram(); }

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

    // The main menu says each puzzle and whether it is solved as its button takes the focus.
    void theMainMenuSaysEachPuzzle()
    {
        QVERIFY(m_heard->waitFor(exactly(QStringLiteral("не решена")), "не решена"));
        for (int button = 1; button < int(design::puzzles().size()); ++button) {
            QVERIFY(pressAndHear(QStringLiteral("Tab"), design::puzzle(button).menuCaption));
            QVERIFY(m_heard->waitFor(exactly(QStringLiteral("не решена")), "не решена"));
        }
    }

    // A two-vessel and a three-vessel puzzle played through a shortest solution by ear: every
    // press says each vessel it changed and then the congratulation; the table is read cell by
    // cell with its headers; "Заново" says the fresh start, a refused pour its reason; back on
    // the main menu the puzzle is solved.
    void aPuzzleIsPlayedByEar_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("two vessels: Винни-Пух и пчелы") << int(Honey);
        QTest::newRow("three vessels: Карлсон и варенье") << int(Jam);
    }
    void aPuzzleIsPlayedByEar()
    {
        QFETCH(int, index);
        const design::Puzzle& puzzle = design::puzzle(index);
        QVERIFY(openPuzzle(index));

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
        QVERIFY(m_heard->waitFor(exactly(QStringLiteral("решена")), "решена"));
    }

    // In a window made ahead while hidden, Orca's flat review walks every line of controls and
    // its mouse review names the vessel under the pointer.
    void reviewReachesEveryControl()
    {
        const design::Puzzle& puzzle = design::puzzle(Honey);
        QVERIFY(openPuzzle(Honey));
        QStringList wanted;
        for (int v = 0; v < puzzle.vessels.size(); ++v)
            wanted << QStringLiteral("Сосуд %1, %2 из %3")
                          .arg(design::kVesselLetters[v], design::litresSaid(0))
                          .arg(puzzle.vessels[v].capacity);
        // The story line by line: arrowing through it would be heard only where Orca has taken
        // the key before the caret moves, which a loaded machine does not promise.
        for (int line = 0; line < puzzle.story.size(); ++line)
            wanted << storyLine(puzzle, line);
        wanted << puzzle.pourCaptions << design::kRestartCaption << QStringLiteral("шаг 1")
               << puzzle.vessels[0].rowHeader;
        // Flat review: the current line, then line after line to the last.
        QStringList heard;
        const auto hearLine = [&](const QString& key) {
            m_heard->catchUp();
            press(key);
            if (m_heard->waitForAny())
                heard << m_heard->last();
        };
        const auto heardLine = [&](const QString& text) {
            return !heard.isEmpty() && heard.last().contains(text);
        };
        hearLine(QStringLiteral("KP_Up"));
        wanted.removeIf(heardLine);
        for (int line = 0; line < 30 && !wanted.isEmpty(); ++line) {
            hearLine(QStringLiteral("KP_Page_Up"));
            wanted.removeIf(heardLine);
        }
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
        const QRect box = design::puzzleWindows()[Honey].pictures[1].box; // Image3, vessel B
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
