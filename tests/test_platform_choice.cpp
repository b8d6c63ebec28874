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
        const CommandLine commandLine(arguments);
        const std::string displayValue = display.toStdString();
        const std::string variableValue = platformVariable.toStdString();
        QCOMPARE(text(emk::platformToAskFor(displayValue, variableValue, commandLine.argv)), asked);
    }

    // On Windows FreeType and Fusion draw the texts and controls as on Linux, unless the user
    // named a platform or a style of their own.
    void windowsDrawsAsLinuxUnlessTheUserChose_data()
    {
        QTest::addColumn<QString>("platformVariable"); // QT_QPA_PLATFORM
        QTest::addColumn<QString>("styleVariable");    // QT_STYLE_OVERRIDE
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform"); // empty: Qt's own choice
        QTest::addColumn<QString>("style");
        const QString freeType = QStringLiteral("windows:fontengine=freetype");
        const QString fusion = QStringLiteral("fusion"), qtsOwn, unset;
        const QString windowsStyle = QStringLiteral("windowsvista");
        QTest::newRow("no choice") << unset << unset << QStringList() << freeType << fusion;
        QTest::newRow("QT_QPA_PLATFORM named")
            << QStringLiteral("windows:darkmode=2") << unset << QStringList() << qtsOwn << fusion;
        QTest::newRow("QT_STYLE_OVERRIDE named")
            << unset << windowsStyle << QStringList() << freeType << qtsOwn;
        QTest::newRow("-platform and --style")
            << unset << unset << QStringList{"-platform", "windows", "--style", windowsStyle}
            << qtsOwn << qtsOwn;
        QTest::newRow("-style without a name")
            << unset << unset << QStringList{"-style"} << freeType << fusion;
    }
    void windowsDrawsAsLinuxUnlessTheUserChose()
    {
        QFETCH(QString, platformVariable);
        QFETCH(QString, styleVariable);
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QFETCH(QString, style);
        const CommandLine commandLine(arguments);
        const std::string platformValue = platformVariable.toStdString();
        const std::string styleValue = styleVariable.toStdString();
        QCOMPARE(text(emk::windowsPlatformToAskFor(platformValue, commandLine.argv)), platform);
        QCOMPARE(text(emk::windowsStyleToAskFor(styleValue, commandLine.argv)), style);
    }

private:
    // argv as main receives it: the program's name, then the arguments.
    struct CommandLine {
        explicit CommandLine(const QStringList& arguments)
        {
            storage.push_back("emkostnik");
            for (const QString& argument : arguments)
                storage.push_back(argument.toUtf8());
            for (const QByteArray& argument : storage)
                argv.push_back(argument.constData());
        }
        std::vector<QByteArray> storage;
        std::vector<const char*> argv;
    };

    static QString text(std::string_view value)
    {
        return QString::fromUtf8(value.data(), qsizetype(value.size()));
    }
};

QTEST_APPLESS_MAIN(TestPlatformChoice)
#include "test_platform_choice.moc"
