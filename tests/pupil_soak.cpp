// The pupil's actions, what each must do by the design, and the check of every window.
#include "pupil_soak.h"

#include "play_search.h"
#include "widget_fixture.h"
#include "window_check.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QWindow>

namespace emk::soak {
namespace {

constexpr int kMainMenu = 1, kFirstPuzzle = 2, kLastPuzzle = 9, kAbout = 10;
// Clicks keep this far inside a push button's edge: near it the style's bevel, not the
// widget's rectangle, decides whether a press hits.
constexpr int kButtonEdge = 3;

// Unwinding takes an event or two; this long is a loop that will not end.
constexpr qint64 kLongestWaitMs = 10000;

// Builds the objectName of window n, so 3 gives "Form3"; windowNumber reads it back.
QString formName(int window)
{
    return QStringLiteral("Form%1").arg(window);
}

// Drops the four letters of "Form" and reads the rest, so "Form10" gives 10; a null window gives
// 0, which no window here has.
int windowNumber(const QWidget* window)
{
    return window ? window->objectName().mid(4).toInt() : 0;
}

// True for 2 through 9 only, so neither the main menu (1) nor About (10) is ever played against an
// oracle.
bool isPuzzle(int window)
{
    return window >= kFirstPuzzle && window <= kLastPuzzle;
}

// Shifts to the design's zero-based index: Form2 is puzzle 0, Form9 is puzzle 7.
const design::Puzzle& designOf(int window)
{
    return design::puzzle(window - kFirstPuzzle);
}

// What a key does to the program beyond moving the focus or editing the note: Space, Return
// and the keypad's Enter press the focused push button. The focus a solve hands to "Заново"
// needs nothing more, as every key goes to whatever holds the focus.
enum class KeyEffect { Nothing, PressFocusedButton };
// Modifiers other than the keypad flag stop the press, so Ctrl+Space or Shift+Return do nothing,
// while keypad Enter, which is sent with KeypadModifier, counts as plain; a null focus widget is
// no button and yields Nothing.
KeyEffect keyEffect(int key, Qt::KeyboardModifiers modifiers, const QWidget* focused)
{
    const bool onButton = qobject_cast<const QPushButton*>(focused) != nullptr;
    // Space, Return and the keypad's Enter press the focused button.
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const Qt::KeyboardModifiers plain = modifiers & ~Qt::KeypadModifier;
    if ((key == Qt::Key_Space || enter) && plain == Qt::NoModifier && onButton)
        return KeyEffect::PressFocusedButton;
    return KeyEffect::Nothing;
}

// One entry of kKeys; name is used only by keyName to write the log.
struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// Space twice: it is the key that does something.
const Key kKeys[] = {
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},       {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},   {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Return, Qt::NoModifier, "Enter"},  {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
    {Qt::Key_Escape, Qt::NoModifier, "Esc"},    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"}, {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
};

// Typed one character at a time by perform; effectOf expects no effect from any of them.
const char* const kTyped[] = {"5", "abc", "й", "12"};

// The program's own controls: named, shown, and of this window.
QList<QWidget*> controlsOf(QWidget* top)
{
    // Keeps a child only if it is named, has no "qt_" prefix, is visible and belongs to this very
    // top level, so widgets of another top-level window are never chosen; the order is that of
    // findChildren.
    QList<QWidget*> controls;
    for (QWidget* child : top->findChildren<QWidget*>())
        if (!child->objectName().isEmpty() &&
            !child->objectName().startsWith(QLatin1String("qt_")) && child->isVisible() &&
            child->window() == top)
            controls << child;
    return controls;
}

// The push button whose rim lies under the point, where a press may or may not count.
QPushButton* buttonRimAt(QWidget* top, QPoint at)
{
    // childAt gives the deepest widget, so this counts only points whose deepest widget is the
    // push button itself.
    auto* button = qobject_cast<QPushButton*>(top->childAt(at));
    if (!button)
        return nullptr;
    // The button's rectangle shrunk by kButtonEdge on each side: an 80x30 button keeps 74x24
    // starting at (3,3), and any point outside that but still on the button is its rim.
    const QRect firm =
        button->rect().adjusted(kButtonEdge, kButtonEdge, -kButtonEdge, -kButtonEdge);
    return firm.contains(button->mapFrom(top, at)) ? nullptr : button;
}

// Returns the first kKeys entry matching key and modifiers, so both Space entries give "Space";
// any other pair is logged by its key code.
QString keyName(int key, Qt::KeyboardModifiers modifiers)
{
    for (const Key& k : kKeys)
        if (k.key == key && k.modifiers == modifiers)
            return QString::fromLatin1(k.name);
    return QString::number(key);
}

} // namespace

// One line of the failure log, such as "click Form3 (40,12) on Button2"; an empty target reads
// "nothing" for clicks and keys.
QString Action::describe() const
{
    switch (kind) {
    case Click:
    case MiddleClick:
        // The two-argument arg fills %1 with the button word and %2 with the window, then the
        // single args fill x, y and the target in turn.
        return QStringLiteral("%1 %2 (%3,%4) on %5")
            .arg(kind == Click ? QStringLiteral("click") : QStringLiteral("middle-click"), window)
            .arg(at.x())
            .arg(at.y())
            .arg(target.isEmpty() ? QStringLiteral("nothing") : target);
    case Key:
        return QStringLiteral("key %1 in %2 on %3")
            .arg(keyName(key, modifiers), window,
                 target.isEmpty() ? QStringLiteral("nothing") : target);
    case Type:
        return QStringLiteral("type \"%1\" in %2 on %3").arg(text, window, target);
    case EmptyClipboard:
        return QStringLiteral("clipboard holds nothing");
    case Close:
        return QStringLiteral("close %1").arg(window);
    }
    return {};
}

// The generator is seeded here only, so one seed gives one sequence of random numbers; the actions
// drawn from it also depend on the widgets' sizes and focus.
PupilSoak::PupilSoak(quint32 seed, int actions, int keptActions)
    : m_seed(seed)
    , m_total(actions)
    , m_kept(keptActions)
    , m_random(seed)
{
}

// Builds one oracle per puzzle in window order, so index window - 2 in puzzleOf matches; the first
// step is queued so it runs inside the loop, and exec returns only when finish or fail quits it.
SoakReport PupilSoak::run(const std::function<void(int)>& progress)
{
    m_progress = progress;
    for (int window = kFirstPuzzle; window <= kLastPuzzle; ++window)
        m_puzzles << design::RulesOracle(designOf(window));
    QEventLoop loop;
    m_loop = &loop;
    // exec raises the thread's loop level by one, so a step run straight from this loop sees a
    // difference of 0 while no action is under way.
    m_baseLoopLevel = QThread::currentThread()->loopLevel() + 1;
    QTimer::singleShot(0, this, [this] { step(); });
    loop.exec();
    m_loop = nullptr;
    m_report.actions = m_done;
    return m_report;
}

// Window 2 maps to index 0; it is called only for puzzle windows.
design::RulesOracle& PupilSoak::puzzleOf(int window)
{
    return m_puzzles[window - kFirstPuzzle];
}

// The window the model expects on top: the main menu when m_open is 1.
QWidget* PupilSoak::openWindow() const
{
    return test::topLevelNamed(formName(m_open));
}

// A step may run inside an action only where that action waits in a nested event loop, as a
// modal show may until its window closes; elsewhere inside an action Qt is only delivering the
// action's own events, and the step waits until it returns.
bool PupilSoak::unwound() const
{
    // Each action under way may add exactly one nested loop, that of its modal window. With a base
    // of 2 and one action waiting in Form3's modal loop, the level is 3 and m_performing is 1, so
    // the step may act inside Form3. If the same action were still delivering its events at level
    // 2, the step waits.
    return m_performing == QThread::currentThread()->loopLevel() - m_baseLoopLevel;
}

void PupilSoak::step()
{
    // Steps still queued after finish or fail return at once.
    if (m_stopping)
        return;
    // The timer starts at the first step that finds an action unreturned and is reset once one
    // unwinds, so kLongestWaitMs counts a single unbroken wait.
    if (!unwound()) {
        // An action that has not returned by now never will.
        if (!m_waiting.isValid())
            m_waiting.start();
        if (m_waiting.elapsed() > kLongestWaitMs) {
            fail(QStringLiteral("the last action has not returned"));
            return;
        }
        QTimer::singleShot(0, this, [this] { step(); });
        return;
    }
    m_waiting.invalidate();
    // Checks the outcome of the previous action, or the initial state at the first step, before
    // choosing another.
    if (const QString mismatch = verify(); !mismatch.isEmpty()) {
        fail(mismatch);
        return;
    }
    if (m_done >= m_total) {
        finish();
        return;
    }
    // The model takes the expected effect from the widgets as they are before the action, so the
    // next step's verify compares the windows against the state after it.
    const Action action = chooseAction();
    expect(effectOf(action));
    // Counted before performing, so a failure found inside a modal window's loop reports the
    // action that opened it among those done.
    ++m_done;
    record(action);
    // Scheduled first: an action that opens a window returns only when it is closed.
    QTimer::singleShot(0, this, [this] { step(); });
    // Brackets perform so unwound can tell a modal window's loop from the action still delivering
    // its events.
    ++m_performing;
    perform(action);
    --m_performing;
    // For an action that opens a window, perform returns only when that window closes, so its
    // progress call can come after those of later actions, such as progress(12) after
    // progress(15).
    if (m_progress)
        m_progress(m_done);
}

// Numbers rise from 1 with every recorded action, including finish's closing, which m_done does
// not count; only the newest m_kept are kept, or all when m_kept is 0.
void PupilSoak::record(const Action& action)
{
    m_history.push_back(QStringLiteral("%1. %2").arg(++m_recorded).arg(action.describe()));
    if (m_kept > 0 && int(m_history.size()) > m_kept)
        m_history.pop_front();
}

// If a window is still open, closes it as one more action, then the queued step verifies the
// result and calls finish again, which quits once only the main menu remains.
void PupilSoak::finish()
{
    if (m_open != kMainMenu) {
        Action close;
        close.kind = Action::Close;
        close.window = formName(m_open);
        expect({Effect::Close, 0});
        record(close);
        QTimer::singleShot(0, this, [this] { step(); });
        ++m_performing;
        perform(close);
        --m_performing;
        return;
    }
    // Set before quitting so steps already queued do nothing.
    m_stopping = true;
    m_loop->quit();
}

// The report names the seed and the action count needed to replay the run, then lists the kept
// history.
void PupilSoak::fail(const QString& mismatch)
{
    m_stopping = true;
    QString report = QStringLiteral("pupil soak, seed %1: after action %2 of %3, %4\n"
                                    "reproduce with EMK_SOAK_SEED=%1 EMK_SOAK_ACTIONS=%2\n")
                         .arg(m_seed)
                         .arg(m_done)
                         .arg(m_total)
                         .arg(mismatch);
    // The counts are equal only when nothing has been dropped from the front of the history.
    report += m_recorded == int(m_history.size())
                  ? QStringLiteral("actions:\n")
                  : QStringLiteral("the last %1 actions:\n").arg(m_history.size());
    for (const QString& line : m_history)
        report += line + QLatin1Char('\n');
    m_report.failure = report;
    // Closing every other visible window ends the modal loops that pending perform calls wait in,
    // so they can return.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->objectName() != formName(kMainMenu))
            window->close();
    quitWhenUnwound();
}

// Polls once per event loop turn, so run never returns while a perform call is still on the stack.
void PupilSoak::quitWhenUnwound()
{
    if (m_performing == 0)
        m_loop->quit();
    else
        QTimer::singleShot(0, this, [this] { quitWhenUnwound(); });
}

// Inside a puzzle, 40% of actions are pours, and 40% of those take the first button of a shortest
// play to the solution; without such a play the button is drawn at random.
Action PupilSoak::chooseAction()
{
    QWidget* top = openWindow();
    const bool puzzle = isPuzzle(m_open);
    // Puzzles are played: many actions there are pours, some as a pupil who has been shown the
    // way would press them, enough to solve and to fill the table.
    if (puzzle && random(100) < 40) {
        const std::optional<QList<int>> way =
            random(100) < 40
                ? design::shortestPlay(puzzleOf(m_open),
                                       [](const design::RulesOracle& o) { return o.solved(); })
                : std::nullopt;
        const int button = way ? way->first() : 1 + random(design::kPourButtons);
        const QString pour = QStringLiteral("Button%1").arg(button);
        return clickOn(top, top->findChild<QWidget*>(pour), Qt::LeftButton);
    }
    // roll is 0 to 999: below 420 (42%) a click on a control, to 500 a click anywhere, to 520 a
    // click on the main menu, to 540 a middle click, to 790 a key, to 870 typing, to 890 an
    // emptied clipboard, and above that leaving or a window's button.
    const int roll = random(1000);
    if (roll < 420) {
        const QList<QWidget*> controls = controlsOf(top);
        return clickOn(top, controls[random(int(controls.size()))], Qt::LeftButton);
    }
    if (roll < 500)
        return clickAnywhere(top);
    // When another window is open, effectOf expects nothing from this click, as the menu lies
    // under a modal window.
    if (roll < 520) // the main menu while a window is open over it
        return clickAnywhere(test::topLevelNamed(formName(kMainMenu)));
    if (roll < 540) {
        const QList<QWidget*> controls = controlsOf(top);
        return clickOn(top, controls[random(int(controls.size()))], Qt::MiddleButton);
    }
    Action action;
    // Keys go where the keyboard focus is, as they do for the pupil.
    QWindow* focusWindow = QGuiApplication::focusWindow();
    // Finds the top level whose QWindow has the focus; when none matches, as with no focus window,
    // keys go to the expected open window.
    QWidget* focusTop = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (focusWindow && window->windowHandle() == focusWindow)
            focusTop = window;
    if (!focusTop)
        focusTop = top;
    action.window = focusTop->objectName();
    if (QWidget* focused = focusTop->focusWidget())
        action.target = focused->objectName();
    if (roll < 790) {
        const Key& key = kKeys[random(int(std::size(kKeys)))];
        action.kind = Action::Key;
        action.key = key.key;
        action.modifiers = key.modifiers;
        return action;
    }
    if (roll < 870) {
        action.kind = Action::Type;
        action.text = QString::fromUtf8(kTyped[random(int(std::size(kTyped)))]);
        return action;
    }
    if (roll < 890) {
        action.kind = Action::EmptyClipboard;
        return action;
    }
    // Leaving: soon from About, after a while from a puzzle; from the main menu, a puzzle.
    if (m_open != kMainMenu && random(100) < (puzzle ? 15 : 60)) {
        action = {};
        action.kind = Action::Close;
        action.window = top->objectName();
        return action;
    }
    // In a puzzle one of Button1 to Button6; in the main menu one of Button1 up to the count of
    // puzzles.
    const QString button =
        QStringLiteral("Button%1").arg(1 + random(puzzle ? 6 : int(design::puzzles().size())));
    QWidget* control = top->findChild<QWidget*>(button);
    if (!control) { // About has no button: its note, then
        const QList<QWidget*> controls = controlsOf(top);
        control = controls[random(int(controls.size()))];
    }
    return clickOn(top, control, Qt::LeftButton);
}

// A menu bar is aimed at its first item's rectangle. Rectangles larger than 8x8 shrink by
// kButtonEdge before a random point is drawn, so an 80x30 control gives x in 3..76 and y in 3..26.
// A point on another button's rim moves to that button's centre, so no press lands where the style
// decides.
Action PupilSoak::clickOn(QWidget* top, QWidget* control, Qt::MouseButton button)
{
    QRect inside = control->rect();
    if (auto* bar = qobject_cast<QMenuBar*>(control))
        inside = bar->actionGeometry(bar->actions().constFirst());
    if (inside.width() > 2 * kButtonEdge + 2 && inside.height() > 2 * kButtonEdge + 2)
        inside.adjust(kButtonEdge, kButtonEdge, -kButtonEdge, -kButtonEdge);
    Action action;
    action.kind = button == Qt::LeftButton ? Action::Click : Action::MiddleClick;
    action.window = top->objectName();
    action.at = control->mapTo(top, inside.topLeft() +
                                        QPoint(random(inside.width()), random(inside.height())));
    if (QWidget* rim = buttonRimAt(top, action.at)) // another control's edge over this one
        action.at = rim->mapTo(top, rim->rect().center());
    // The target is what actually lies under the final point, which may differ from the control
    // aimed at.
    QWidget* hit = top->childAt(action.at);
    action.target = hit ? hit->objectName() : QString();
    return action;
}

// Tries up to 20 random points that are off every button's rim; if all 20 fail, the click goes to
// (0,0) with an empty target.
Action PupilSoak::clickAnywhere(QWidget* top)
{
    Action action;
    action.kind = Action::Click;
    action.window = top->objectName();
    for (int attempt = 0; attempt < 20; ++attempt) {
        action.at = QPoint(random(top->width()), random(top->height()));
        if (buttonRimAt(top, action.at))
            continue;
        QWidget* hit = top->childAt(action.at);
        action.target = hit ? hit->objectName() : QString();
        return action;
    }
    action.at = {};
    return action;
}

// Works from the widgets as they are before the action is performed. Any action aimed at a window
// other than the expected open one is expected to do nothing.
PupilSoak::Expected PupilSoak::effectOf(const Action& action) const
{
    QWidget* target = test::topLevelNamed(action.window);
    // A window under a modal one takes no input at all.
    if (target != openWindow() && action.kind != Action::EmptyClipboard)
        return {};
    switch (action.kind) {
    case Action::Click:
        return effectAt(target, action.at);
    case Action::Key: {
        // The window's own focus widget takes its keys, whether or not it is active.
        QWidget* focused = target->focusWidget();
        if (keyEffect(action.key, action.modifiers, focused) == KeyEffect::PressFocusedButton)
            return effectOfButton(target, focused);
        return {};
    }
    case Action::Close:
        return {Effect::Close, 0};
    case Action::MiddleClick:
    case Action::Type:
    case Action::EmptyClipboard:
        return {};
    }
    return {};
}

// On the menu bar, only the item named MenuItem1 opens About; any other item or gap does nothing.
// Elsewhere the walk up the parents makes a click on a widget inside a push button count as that
// button.
PupilSoak::Expected PupilSoak::effectAt(QWidget* top, QPoint at) const
{
    QWidget* hit = top->childAt(at);
    if (auto* bar = qobject_cast<QMenuBar*>(hit)) {
        QAction* item = bar->actionAt(bar->mapFrom(top, at));
        if (item && item->objectName() == QLatin1String("MenuItem1"))
            return {Effect::Open, kAbout};
        return {};
    }
    for (QWidget* w = hit; w && w != top; w = w->parentWidget())
        if (auto* button = qobject_cast<QPushButton*>(w))
            return effectOfButton(top, button);
    return {};
}

// In the main menu, a button opens the puzzle whose menuButton has its name, and any other does
// nothing. Elsewhere mid(6) drops "Button", so "Button3" is pour 3, and the number one past the
// pour buttons restarts.
PupilSoak::Expected PupilSoak::effectOfButton(const QWidget* top, const QWidget* button) const
{
    if (windowNumber(top) == kMainMenu) {
        for (int window = kFirstPuzzle; window <= kLastPuzzle; ++window)
            if (designOf(window).menuButton == button->objectName())
                return {Effect::Open, window};
        return {};
    }
    const int number = button->objectName().mid(6).toInt();
    if (number == design::kPourButtons + 1)
        return {Effect::Restart, 0};
    return {Effect::Press, number};
}

// Updates the model only; perform acts afterwards.
void PupilSoak::expect(const Expected& expected)
{
    switch (expected.effect) {
    case Effect::None:
        return;
    case Effect::Open:
        // Every opening restarts the puzzle, so each visit starts from the design's first state.
        m_open = expected.value;
        if (isPuzzle(m_open))
            puzzleOf(m_open).restart();
        ++m_report.counts[QStringLiteral("opened %1").arg(formName(m_open))];
        return;
    case Effect::Close:
        ++m_report.counts[QStringLiteral("closed %1").arg(formName(m_open))];
        m_open = kMainMenu;
        return;
    case Effect::Restart:
        puzzleOf(m_open).restart();
        ++m_report.counts[QStringLiteral("restarted")];
        return;
    case Effect::Press: {
        design::RulesOracle& puzzle = puzzleOf(m_open);
        // Only this guard keeps a press on a solved puzzle out of the pour counts.
        if (puzzle.solved()) // the pour buttons are locked
            return;
        // Counted before the press because a press that fills the table also restarts it; the
        // count rising is the only sign left.
        const int fullTables = puzzle.fullTables();
        const design::Press result = puzzle.press(expected.value);
        // Marks are only ever added, so a solved puzzle's mark in the main menu is expected to
        // stay.
        if (result == design::Press::Solved)
            m_marked.insert(m_open);
        ++m_report.counts[result == design::Press::Refused ? QStringLiteral("refused")
                          : result == design::Press::Moved ? QStringLiteral("moved")
                                                           : QStringLiteral("solved")];
        if (puzzle.fullTables() > fullTables)
            ++m_report.counts[QStringLiteral("full table")];
        return;
    }
    }
}

// Sends events to the window's QWindow at points in window pixels. Typing sends each character as
// a key click with the upper-case character's code and the character itself as text.
void PupilSoak::perform(const Action& action)
{
    QWidget* window = test::topLevelNamed(action.window);
    switch (action.kind) {
    case Action::Click:
    case Action::MiddleClick:
        QTest::mouseClick(window->windowHandle(),
                          action.kind == Action::Click ? Qt::LeftButton : Qt::MiddleButton, {},
                          action.at);
        return;
    case Action::Key:
        QTest::keyClick(window->windowHandle(), Qt::Key(action.key), action.modifiers);
        return;
    case Action::Type:
        for (QChar c : action.text)
            QTest::sendKeyEvent(QTest::Click, window->windowHandle(),
                                Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
        return;
    case Action::EmptyClipboard:
        // The clipboard takes ownership of the new, empty QMimeData.
        QApplication::clipboard()->setMimeData(new QMimeData);
        return;
    case Action::Close:
        window->close();
        return;
    }
}

// Checks in this order and returns the first disagreement, or empty text when all agree: which
// numbered windows are shown, the main menu, the modal window, each puzzle's mark and menu button,
// then the open window's own content.
QString PupilSoak::verify()
{
    QStringList open;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->objectName().startsWith(QLatin1String("Form")) &&
            windowNumber(window) != kMainMenu)
            open << window->objectName();
    const QStringList expectedOpen =
        m_open == kMainMenu ? QStringList{} : QStringList{formName(m_open)};
    if (open != expectedOpen)
        return QStringLiteral("open windows are [%1], expected [%2]")
            .arg(open.join(QLatin1Char(' ')), expectedOpen.join(QLatin1Char(' ')));
    QWidget* menu = test::topLevelNamed(formName(kMainMenu));
    if (!menu->isVisible())
        return QStringLiteral("the main menu is gone");
    QWidget* modal = QApplication::activeModalWidget();
    // There must be a modal window exactly when something other than the main menu is open, and it
    // must be that window.
    if ((m_open == kMainMenu) != (modal == nullptr) || (modal && modal != openWindow()))
        return QStringLiteral("the modal window is %1")
            .arg(modal ? modal->objectName() : QStringLiteral("none"));
    for (int window = kFirstPuzzle; window <= kLastPuzzle; ++window) {
        const design::Puzzle& puzzle = designOf(window);
        auto* mark = ui::child<QLabel>(menu, puzzle.markLabel);
        // A marked puzzle must show kSolvedMark and every other puzzle empty text.
        const QString expected = m_marked.contains(window) ? design::kSolvedMark : QString();
        if (mark->text() != expected)
            return QStringLiteral("mark of %1 is \"%2\"").arg(formName(window), mark->text());
        auto* button = ui::child<QPushButton>(menu, puzzle.menuButton);
        if (!button->isEnabled())
            return QStringLiteral("main menu %1 disabled").arg(button->objectName());
        if (button->text() != puzzle.menuCaption)
            return QStringLiteral("main menu %1 says \"%2\"")
                .arg(button->objectName(), button->text());
    }
    if (isPuzzle(m_open))
        return verifyPuzzle(m_open);
    if (m_open == kAbout &&
        openWindow()->findChild<QTextEdit*>(QStringLiteral("Memo1"))->isReadOnly())
        return QStringLiteral("the About note is read-only");
    return {};
}

// Compares texts first and the state only when they match, and prefixes the window, as in "Form4 "
// followed by the difference.
QString PupilSoak::verifyPuzzle(int window)
{
    const design::RulesOracle& puzzle = puzzleOf(window);
    const QWidget* form = test::topLevelNamed(formName(window));
    QString differs = ui::textsDiffer(form, puzzle.puzzle());
    if (differs.isEmpty())
        differs = ui::stateDiffers(form, puzzle);
    return differs.isEmpty() ? QString() : formName(window) + QLatin1Char(' ') + differs;
}

} // namespace emk::soak
