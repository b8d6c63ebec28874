// The display platform asked for at start-up, for the desktops a school machine may have.
#include "platform/platform_choice.h"

#include <QTest>

#include <string>
#include <vector>

class TestPlatformChoice : public QObject {
    Q_OBJECT

private slots:
    void xcbWhereAnXDisplayIsThere_data()
    {
        QTest::addColumn<QString>("display");          // DISPLAY
        QTest::addColumn<QString>("platformVariable"); // QT_QPA_PLATFORM
        QTest::addColumn<QStringList>("arguments");    // after the program's name
        QTest::addColumn<QString>("asked");            // empty: Qt's own choice
        const QString xcb = QStringLiteral("xcb"), qtsOwn, unset, x = QStringLiteral(":1");
        const QString wayland = QStringLiteral("wayland");
        // An X11 session, or GNOME's and KDE's Wayland sessions, which start XWayland.
        QTest::newRow("X display") << x << unset << QStringList() << xcb;
        QTest::newRow("Wayland alone") << unset << unset << QStringList() << qtsOwn;
        QTest::newRow("QT_QPA_PLATFORM named") << x << wayland << QStringList() << qtsOwn;
        QTest::newRow("-platform") << x << unset << QStringList{"-platform", "wayland"} << qtsOwn;
        QTest::newRow("--platform")
            << x << unset << QStringList{"--platform", "offscreen"} << qtsOwn;
        QTest::newRow("-platform among others")
            << x << unset << QStringList{"-style", "fusion", "-platform", "wayland"} << qtsOwn;
        // Qt ignores a last -platform without a name, and options merely like it.
        QTest::newRow("-platform without a name") << x << unset << QStringList{"-platform"} << xcb;
        QTest::newRow("-platformpluginpath")
            << x << unset << QStringList{"-platformpluginpath", "/opt/qt"} << xcb;
        QTest::newRow("a platform's name alone") << x << unset << QStringList{"wayland"} << xcb;
    }
    void xcbWhereAnXDisplayIsThere()
    {
        QFETCH(QString, display);
        QFETCH(QString, platformVariable);
        QFETCH(QStringList, arguments);
        QFETCH(QString, asked);
        std::vector<QByteArray> storage{"emkostnik"};
        for (const QString& argument : arguments)
            storage.push_back(argument.toUtf8());
        std::vector<const char*> argv;
        for (const QByteArray& argument : storage)
            argv.push_back(argument.constData());
        const std::string displayValue = display.toStdString();
        const std::string variableValue = platformVariable.toStdString();
        const std::string_view chosen = emk::platformToAskFor(displayValue, variableValue, argv);
        QCOMPARE(QString::fromUtf8(chosen.data(), qsizetype(chosen.size())), asked);
    }
};

QTEST_APPLESS_MAIN(TestPlatformChoice)
#include "test_platform_choice.moc"
