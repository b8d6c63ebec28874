// The fonts the program draws from: its designed faces and the desktop's, not every installed
// font; the machine's fontconfig rules still applied; a pasted character outside them drawn.
#include "top_level.h"
#include "ui/look.h"
#include "ui/memo_box.h"
#include "ui/program.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QRawFont>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace {

// What fontconfig answers any program on this machine, read apart from the program's own set.
class SystemFonts {
public:
    SystemFonts()
        : m_config(FcInitLoadConfigAndFonts())
    {
    }
    ~SystemFonts() { FcConfigDestroy(m_config); }
    SystemFonts(const SystemFonts&) = delete;
    SystemFonts& operator=(const SystemFonts&) = delete;

    // The families of every installed font that has the character (any, for 0).
    QStringList familiesWith(char32_t character = 0) const
    {
        FcPattern* pattern = FcPatternCreate();
        if (character) {
            FcCharSet* characters = FcCharSetCreate();
            FcCharSetAddChar(characters, character);
            FcPatternAddCharSet(pattern, FC_CHARSET, characters);
            FcCharSetDestroy(characters);
        }
        FcObjectSet* family = FcObjectSetBuild(FC_FAMILY, nullptr);
        FcFontSet* fonts = FcFontList(m_config, pattern, family);
        QStringList families;
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcChar8* name = nullptr;
            for (int k = 0;
                 FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &name) == FcResultMatch; ++k)
                families << QString::fromUtf8(reinterpret_cast<const char*>(name));
        }
        FcFontSetDestroy(fonts);
        FcObjectSetDestroy(family);
        FcPatternDestroy(pattern);
        families.removeDuplicates();
        return families;
    }

    // The face fontconfig draws a request for the family in, and whether antialiased.
    std::pair<QString, bool> match(const QString& family) const
    {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
        FcConfigSubstitute(m_config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(m_config, pattern, &result);
        FcChar8* name = nullptr;
        FcBool antialias = FcTrue;
        QString matched;
        if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
            matched = QString::fromUtf8(reinterpret_cast<const char*>(name));
        if (match)
            FcPatternGetBool(match, FC_ANTIALIAS, 0, &antialias);
        FcPatternDestroy(match);
        FcPatternDestroy(pattern);
        return {matched, antialias == FcTrue};
    }

    // Whether the machine's rules name the families to try for this one (as Debian's do for
    // "Sans Serif"), rather than leaving it to the best match by other means.
    bool rulesName(const QString& family) const
    {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
        FcConfigSubstitute(m_config, pattern, FcMatchPattern);
        const QStringList installed = familiesWith();
        bool named = false;
        FcChar8* name = nullptr;
        for (int k = 0; FcPatternGetString(pattern, FC_FAMILY, k, &name) == FcResultMatch; ++k)
            named =
                named || installed.contains(QString::fromUtf8(reinterpret_cast<const char*>(name)),
                                            Qt::CaseInsensitive);
        FcPatternDestroy(pattern);
        return named;
    }

    // The system's description of the font in the file at the index, if it has the font.
    FcPattern* describing(const FcChar8* file, int index) const
    {
        FcFontSet* fonts = FcConfigGetFonts(m_config, FcSetSystem);
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcChar8* itsFile = nullptr;
            int itsIndex = 0;
            if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &itsFile) == FcResultMatch &&
                FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &itsIndex) == FcResultMatch &&
                FcStrCmp(itsFile, file) == 0 && itsIndex == index)
                return fonts->fonts[i];
        }
        return nullptr;
    }

private:
    FcConfig* m_config;
};

// The design's faces: Arial, or a family drawn in its metrics.
const QStringList kArialMetricFamilies = {
    QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
// A character outside every face drawn in Arial's metrics, which DejaVu Sans has.
constexpr char32_t kOutsideTheDesign = 0x1F600; // 😀

// The first property the two descriptions of a font tell apart, empty if none: each value of
// each property read through fontconfig as any program reads it.
QString describedDifferently(FcPattern* held, FcPattern* system)
{
    if (FcPatternObjectCount(held) != FcPatternObjectCount(system))
        return QStringLiteral("the number of properties");
    FcPatternIter property;
    FcPatternIterStart(system, &property);
    do {
        const char* object = FcPatternIterGetObject(system, &property);
        for (int k = 0; k < FcPatternIterValueCount(system, &property); ++k) {
            FcValue ours, theirs;
            if (FcPatternGet(held, object, k, &ours) != FcResultMatch ||
                FcPatternGet(system, object, k, &theirs) != FcResultMatch ||
                !FcValueEqual(ours, theirs))
                return QString::fromLatin1(object);
        }
    } while (FcPatternIterNext(system, &property));
    return {};
}

QMenuBar* menuBar()
{
    return emk::test::topLevelNamed(QStringLiteral("Form1"))
        ->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
}

} // namespace

class TestFontSet : public QObject {
    Q_OBJECT

    std::unique_ptr<emk::Program> m_program;
    SystemFonts m_system;

private slots:
    void initTestCase()
    {
        m_program = std::make_unique<emk::Program>();
        m_program->showMainMenu();
        QVERIFY(QTest::qWaitForWindowExposed(emk::test::topLevelNamed(QStringLiteral("Form1"))));
    }

    // The program's font database holds the faces it draws and leaves out what it never draws,
    // however many fonts the machine has.
    void holdsWhatTheProgramDraws_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("held");
        const QStringList installed = m_system.familiesWith();
        if (installed.isEmpty())
            QSKIP("this machine has no font but those the program carries");
        QString designed;
        for (const QString& family : kArialMetricFamilies)
            if (designed.isEmpty() && installed.contains(family, Qt::CaseInsensitive))
                designed = family;
        if (!designed.isEmpty())
            QTest::newRow("the designed face, as installed") << designed << true;
        const QString menuFamily = QApplication::font("QMenuBar").family();
        const QString menu = m_system.match(menuFamily).first;
        if (!menu.isEmpty())
            QTest::newRow("the desktop's menu face") << menu << true;
        // Where the rules leave the menu font to the best match, every font may stand in line
        // for its characters.
        if (!m_system.rulesName(menuFamily))
            return;
        for (const char* never :
             {"DejaVu Serif", "DejaVu Sans Mono", "Liberation Mono", "Liberation Serif"})
            if (installed.contains(QLatin1String(never)))
                QTest::addRow("%s, never drawn", never) << QString::fromLatin1(never) << false;
    }
    void holdsWhatTheProgramDraws()
    {
        QFETCH(QString, family);
        QFETCH(bool, held);
        QCOMPARE(QFontDatabase::families().contains(family, Qt::CaseInsensitive), held);
    }

    // Each font the program holds is described as fontconfig describes it to any program: its
    // names, style, languages and every character it draws.
    void heldFontsDescribedAsTheSystemDoes()
    {
        FcFontSet* held = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
        QVERIFY(held);
        if (m_system.familiesWith().isEmpty())
            QCOMPARE(held->nfont, 0);
        for (int i = 0; i < held->nfont; ++i) {
            FcChar8* file = nullptr;
            int index = 0;
            QCOMPARE(FcPatternGetString(held->fonts[i], FC_FILE, 0, &file), FcResultMatch);
            QCOMPARE(FcPatternGetInteger(held->fonts[i], FC_INDEX, 0, &index), FcResultMatch);
            FcPattern* system = m_system.describing(file, index);
            QVERIFY2(system, reinterpret_cast<const char*>(file));
            QCOMPARE(describedDifferently(held->fonts[i], system), QString());
        }
    }

    void designedFaceResolved()
    {
        // The installed face where there is one, else the copy the program carries.
        QVERIFY(kArialMetricFamilies.contains(emk::look::arialFamily()));
        QVERIFY(kArialMetricFamilies.contains(QFontInfo(emk::look::arial(16)).family()));
    }

    void menuBarInTheDesktopFace()
    {
        const QString expected = m_system.match(QApplication::font("QMenuBar").family()).first;
        if (expected.isEmpty())
            QSKIP("this machine has no font the desktop's menu font could be drawn in");
        QCOMPARE(QFontInfo(menuBar()->font()).family(), expected);
    }

    // The machine's fontconfig rules still decide how the glyphs are drawn: with antialiasing
    // off (a pupil's own fonts.conf) a label's text has no shade between ink and background.
    void systemRenderingRulesApply()
    {
        auto* heading = emk::test::topLevelNamed(QStringLiteral("Form1"))
                            ->findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(heading);
        const bool antialiased = m_system.match(QFontInfo(heading->font()).family()).second;
        const QImage drawn = heading->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                colours.insert(drawn.pixel(x, y));
        QCOMPARE(colours.size() > 2, antialiased);
    }

    // A character none of the program's faces has, pasted into the note, is drawn in a font of
    // the machine that has it, not as an empty box.
    void pastedCharacterOutsideTheFacesDrawn()
    {
        const QStringList having = m_system.familiesWith(kOutsideTheDesign);
        if (having.isEmpty())
            QSKIP("no font of this machine has the character");
        emk::MemoBox note(QRect(0, 0, 300, 60), nullptr);
        note.setFont(emk::look::arial(16));
        note.show();
        QVERIFY(QTest::qWaitForWindowExposed(&note));
        note.insertPlainText(QStringLiteral("А ") + QString::fromUcs4(&kOutsideTheDesign, 1));
        QTextLayout* layout = note.document()->firstBlock().layout();
        note.document()->documentLayout()->documentSize(); // lays the block out
        QString drawnIn;
        for (const QGlyphRun& run : layout->glyphRuns(2, 2)) {
            const QList<quint32> glyphs = run.glyphIndexes();
            if (!glyphs.isEmpty() && glyphs.first() != 0 &&
                run.rawFont().supportsCharacter(kOutsideTheDesign))
                drawnIn = run.rawFont().familyName();
        }
        QVERIFY2(having.contains(drawnIn),
                 qPrintable(QStringLiteral("drawn in \"%1\", not in any of %2")
                                .arg(drawnIn, having.join(u", "))));
    }
};

QTEST_MAIN(TestFontSet)
#include "test_font_set.moc"
