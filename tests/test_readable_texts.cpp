// Every text the windows draw stands out from what lies behind it, under a light and a dark
// desktop alike: measured on the pixels the style paints, as a pupil's eyes would.
#include "game_fixture.h"
#include "ui/look.h"
#include "ui/main_menu_window.h"
#include "ui/program.h"
#include "widget_fixture.h"

#include <QAbstractItemView>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QTableView>
#include <QTextEdit>

#include <cmath>

namespace {

// The ratio WCAG asks of normal-sized text.
constexpr double kLeastContrast = 4.5;

// The texts are measured with the program's own contrast, which contrastOfKnownPairs holds to
// the ratios WCAG's formula gives.
double contrast(QRgb a, QRgb b)
{
    return emk::look::contrastRatio(a, b);
}

// A box that holds one text and what lies behind it, in its window's coordinates.
struct TextBox {
    QString what;
    QRect box;
    QRect leftOut = {}; // a text box's cursor, which stands out as much as a text can
};

QRect inWindow(const QWidget* widget, const QRect& box)
{
    return QRect(widget->mapTo(widget->window(), box.topLeft()), box.size());
}

// The text's own box inside the room it is centred in, clear of frames and lines around it.
QRect centredText(const QWidget* widget, const QString& text, const QRect& room)
{
    const QSize size = widget->fontMetrics().size(Qt::TextShowMnemonic, text);
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, room) & room;
}

// An item view's cells and its headers' sections, as its model gives their texts.
QList<TextBox> tableTexts(const QAbstractItemView* table)
{
    QList<TextBox> boxes;
    const QString name = table->objectName();
    const QAbstractItemModel* model = table->model();
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QRect cell = table->visualRect(index);
            if (!index.data().toString().isEmpty() && table->viewport()->rect().contains(cell))
                boxes.append({name + QStringLiteral(" cell"),
                              inWindow(table->viewport(), cell.adjusted(2, 2, -2, -2))});
        }
    for (const QHeaderView* header : table->findChildren<QHeaderView*>()) {
        const bool across = header->orientation() == Qt::Horizontal;
        for (int section = 0; section < header->count(); ++section) {
            const QRect room = across ? QRect(header->sectionViewportPosition(section), 0,
                                              header->sectionSize(section), header->height())
                                      : QRect(0, header->sectionViewportPosition(section),
                                              header->width(), header->sectionSize(section));
            const QString text =
                header->model()->headerData(section, header->orientation()).toString();
            if (!text.isEmpty() && header->viewport()->rect().contains(room))
                boxes.append({name + QStringLiteral(" header ") + text,
                              inWindow(header->viewport(), room.adjusted(3, 3, -3, -3))});
        }
    }
    return boxes;
}

// Every text a window shows now: menu items, labels, push-button captions, text boxes, the
// step table's cells and headers. A disabled button is left out, as WCAG leaves out inactive
// controls: its caption is meant to recede.
QList<TextBox> shownTexts(const QWidget* window)
{
    QList<TextBox> boxes;
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (QAction* action : bar->actions())
            boxes.append(
                {bar->objectName() + QLatin1Char(' ') + action->text(),
                 inWindow(bar, centredText(bar, action->text(), bar->actionGeometry(action)))});
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            boxes.append({label->objectName(), inWindow(label, label->contentsRect())});
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isVisible() || !button->isEnabled())
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        boxes.append(
            {button->objectName(), inWindow(button, centredText(button, button->text(), room))});
    }
    for (const QTextEdit* box : window->findChildren<QTextEdit*>())
        boxes.append({box->objectName(), inWindow(box->viewport(), box->viewport()->rect()),
                      inWindow(box->viewport(), box->cursorRect().adjusted(-1, -1, 1, 1))});
    // A header is an item view too, measured with the view it belongs to.
    for (const QAbstractItemView* table : window->findChildren<QAbstractItemView*>())
        if (!qobject_cast<const QHeaderView*>(table))
            boxes.append(tableTexts(table));
    return boxes;
}

// What lies behind is the colour most of the box has; the text, the colour that stands out
// from it most: the core of its strokes, where the glyphs' soft edges have faded out.
double textContrast(const QImage& image, const QRect& box, const QRect& leftOut)
{
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (!leftOut.contains(x, y))
                ++counts[image.pixel(x, y)];
    QRgb behind = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            behind = it.key();
        }
    double strongest = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        strongest = std::max(strongest, contrast(it.key(), behind));
    return strongest;
}

void checkReadable(QWidget* window, const QString& state)
{
    QApplication::processEvents();
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = image.devicePixelRatio();
    const QList<TextBox> boxes = shownTexts(window);
    QVERIFY(!boxes.isEmpty());
    const auto inPixels = [scale](const QRect& box) {
        return QRect(QPoint(qRound(box.left() * scale), qRound(box.top() * scale)),
                     box.size() * scale);
    };
    for (const TextBox& text : boxes) {
        const QRect pixels = inPixels(text.box);
        QVERIFY2(!pixels.isEmpty() && image.rect().contains(pixels), qPrintable(text.what));
        const double ratio = textContrast(image, pixels, inPixels(text.leftOut));
        QVERIFY2(ratio >= kLeastContrast,
                 qPrintable(QStringLiteral("%1 %2, %3: %4 : 1")
                                .arg(window->objectName(), state, text.what)
                                .arg(ratio, 0, 'f', 2)));
    }
}

// A desktop theme's colours, as its platform theme would hand them to Qt.
QPalette desktopPalette(QColor window, QColor text, QColor base, QColor button, QColor tooltipBase,
                        QColor tooltipText)
{
    QPalette palette(button, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, base);
    palette.setColor(QPalette::ToolTipBase, tooltipBase);
    palette.setColor(QPalette::ToolTipText, tooltipText);
    palette.setColor(QPalette::Highlight, QColor(21, 83, 158));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

} // namespace

Q_DECLARE_METATYPE(QPalette)

class TestReadableTexts : public QObject {
    Q_OBJECT

    std::unique_ptr<emk::Program> m_program;
    QPalette m_desktop;

private slots:
    void initTestCase() { m_desktop = QApplication::palette(); }
    void init() { ui::failOnMissingPictures(); }
    void cleanup()
    {
        m_program.reset();
        QApplication::setPalette(m_desktop);
    }

    // Ratios as WCAG 2's formula gives them, to two decimals: black on white, the greys either
    // side of 4.5, and the pure colours.
    void contrastOfKnownPairs_data()
    {
        QTest::addColumn<QRgb>("text");
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<double>("ratio");
        const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
        QTest::newRow("black on white") << black << white << 21.0;
        QTest::newRow("white on black") << white << black << 21.0;
        QTest::newRow("white on white") << white << white << 1.0;
        QTest::newRow("#767676 on white") << qRgb(0x76, 0x76, 0x76) << white << 4.54;
        QTest::newRow("#777777 on white") << qRgb(0x77, 0x77, 0x77) << white << 4.48;
        QTest::newRow("#0000ff on white") << qRgb(0, 0, 255) << white << 8.59;
        QTest::newRow("#ff0000 on white") << qRgb(255, 0, 0) << white << 4.00;
        QTest::newRow("#008000 on white") << qRgb(0, 128, 0) << white << 5.14;
    }
    void contrastOfKnownPairs()
    {
        QFETCH(QRgb, text);
        QFETCH(QRgb, background);
        QFETCH(double, ratio);
        const double measured = emk::look::contrastRatio(text, background);
        QVERIFY2(std::abs(measured - ratio) < 0.005,
                 qPrintable(QStringLiteral("%1 : 1").arg(measured, 0, 'f', 4)));
    }

    // Run under a desktop's own platform theme, the test is told which shade it chose: a
    // theme that failed to load would otherwise pass as Qt's own light colours.
    void desktopThemeIsTheOneAskedFor()
    {
        const QByteArray shade = qgetenv("EMK_TEST_DESKTOP_SHADE");
        if (shade.isEmpty())
            QSKIP("not run under a desktop theme");
        const bool dark = m_desktop.color(QPalette::Window).lightnessF() < 0.5;
        QCOMPARE(dark ? QByteArray("dark") : QByteArray("light"), shade);
    }

    void everyTextStandsOut_data()
    {
        QTest::addColumn<QPalette>("desktop");
        QTest::newRow("the desktop's own") << m_desktop;
        const QColor white(Qt::white), black(Qt::black), grey(53, 53, 53), darker(36, 36, 36);
        QTest::newRow("dark") << desktopPalette(grey, white, darker, grey, grey, white);
        // The theme's tooltip colour, being light, is the windows' background.
        QTest::newRow("dark, light tooltips")
            << desktopPalette(grey, white, darker, grey, QColor(250, 240, 190), black);
        QTest::newRow("light") << desktopPalette(QColor(246, 245, 244), QColor(46, 52, 54), white,
                                                 QColor(237, 235, 233), QColor(255, 255, 238),
                                                 black);
    }
    void everyTextStandsOut()
    {
        QFETCH(QPalette, desktop);
        QApplication::setPalette(desktop);
        m_program = std::make_unique<emk::Program>();
        const auto readable = [](QWidget* window, const char* state) {
            window->show();
            checkReadable(window, QString::fromLatin1(state));
            return !QTest::currentTestFailed();
        };
        emk::MainMenuWindow* menu = m_program->mainMenu();
        if (!readable(menu, "fresh"))
            return;
        QWidget* about = ui::openFromMenu(menu, 10);
        QVERIFY(about);
        if (!readable(about, "open"))
            return;
        about->close();
        for (int index = 0; index < int(design::puzzles().size()); ++index) {
            QWidget* window = ui::openFromMenu(menu, index + 2);
            QVERIFY(window);
            if (!readable(window, "fresh"))
                return;
            for (int n : design::solution(index))
                ui::pourButton(window, n)->click();
            if (!readable(window, "solved"))
                return;
            window->close();
        }
        readable(menu, "marked");
    }
};

QTEST_MAIN(TestReadableTexts)
#include "test_readable_texts.moc"
