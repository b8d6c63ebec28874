// A seeded pupil soak: thousands of random actions over every window, each checked by the model.
#include "pupil_soak.h"
#include "top_level.h"
#include "ui/program.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

namespace {

// EMK_SOAK_SEED and EMK_SOAK_ACTIONS replay a reported failure.
constexpr quint32 kSeed = 12;
constexpr int kActions = 4000;

int fromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void windowsAgreeWithTheModelAfterEveryAction()
    {
        const auto seed = quint32(fromEnvironment("EMK_SOAK_SEED", int(kSeed)));
        const int actions = fromEnvironment("EMK_SOAK_ACTIONS", kActions);
        emk::Program program;
        emk::test::topLevelNamed(QStringLiteral("Form1"))->show();
        QVERIFY(QTest::qWaitForWindowExposed(emk::test::topLevelNamed(QStringLiteral("Form1"))));

        emk::soak::PupilSoak pupil(seed, actions);
        const emk::soak::SoakReport report = pupil.run();
        if (!report.failure.isEmpty()) // whole, as QtTest would cut a long message short
            std::fputs(qPrintable(report.failure), stderr);
        QVERIFY2(report.failure.isEmpty(),
                 qPrintable(report.failure.section(QLatin1Char('\n'), 0, 1)));
        QCOMPARE(report.actions, actions);
        for (auto it = report.counts.cbegin(); it != report.counts.cend(); ++it)
            qInfo("%s: %d", qPrintable(it.key()), it.value());

        // The default run reaches every window, solves and a full table.
        if (seed != kSeed || actions != kActions)
            return;
        for (int window = 2; window <= 10; ++window) {
            QVERIFY2(report.counts.value(QStringLiteral("opened Form%1").arg(window)) > 0,
                     qPrintable(QStringLiteral("Form%1 never opened").arg(window)));
            QVERIFY(report.counts.value(QStringLiteral("closed Form%1").arg(window)) > 0);
        }
        QVERIFY(report.counts.value(QStringLiteral("solved")) > 0);
        QVERIFY(report.counts.value(QStringLiteral("full table")) > 0);
    }
};

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
