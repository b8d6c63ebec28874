// A seeded restless pupil over every window of a running program, checked after every action.
#pragma once

#include "rules_oracle.h"

#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QSet>
#include <QString>

#include <deque>
#include <functional>
#include <random>

class QEventLoop;
class QWidget;

namespace emk::soak {

struct SoakReport {
    QString failure; // empty when the windows agreed with the model after every action
    int actions = 0;
    QMap<QString, int> counts; // what happened how often: "opened Form3", "solved", …
};

// One thing the pupil does, in window pixels of the window it goes to.
struct Action {
    enum Kind { Click, MiddleClick, Key, Type, EmptyClipboard, Close } kind = Click;
    QString window;
    QPoint at;
    QString target; // what lay under the pointer or had the focus, for the log
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;

    QString describe() const;
};

class PupilSoak : public QObject {
public:
    // keptActions: how many of the last actions a failure lists; 0 keeps them all.
    PupilSoak(quint32 seed, int actions, int keptActions = 0);

    // Needs the program's windows built and Form1 shown; runs until every action is done and
    // checked, or the first disagreement. progress(n) runs after the n-th action.
    SoakReport run(const std::function<void(int)>& progress = {});

private:
    enum class Effect { None, Open, Press, Restart, Close };
    struct Expected {
        Effect effect = Effect::None;
        int value = 0; // the window opened, or the pour button pressed
    };

    void step();
    void record(const Action& action);
    void finish();
    void fail(const QString& mismatch);
    void quitWhenUnwound();
    bool unwound() const;

    Action chooseAction();
    Action clickOn(QWidget* top, QWidget* control, Qt::MouseButton button);
    Action clickAnywhere(QWidget* top);
    Expected effectOf(const Action& action) const;
    Expected effectAt(QWidget* top, QPoint at) const;
    Expected effectOfButton(const QWidget* top, const QWidget* button) const;
    void expect(const Expected& expected);
    void perform(const Action& action);

    QString verify();
    QString verifyPuzzle(int window);
    design::RulesOracle& puzzleOf(int window);

    int random(int below) { return std::uniform_int_distribution<int>(0, below - 1)(m_random); }
    QWidget* openWindow() const;

    quint32 m_seed;
    int m_total;
    int m_kept;
    std::mt19937 m_random;
    std::function<void(int)> m_progress;
    QEventLoop* m_loop = nullptr;

    int m_done = 0;
    int m_performing = 0; // actions under way, each perhaps waiting in a modal window's loop
    int m_baseLoopLevel = 0;
    bool m_stopping = false;
    QElapsedTimer m_waiting;       // since the steps began to wait for an action to return
    std::deque<QString> m_history; // numbered descriptions of the actions done
    int m_recorded = 0;
    SoakReport m_report;

    // The expectation, from the design alone: which window is open, each puzzle's state by the
    // design's rules (Form2 first), the marks.
    int m_open = 1;
    QList<design::RulesOracle> m_puzzles;
    QSet<int> m_marked;
};

} // namespace emk::soak
