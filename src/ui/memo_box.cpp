// The story and note boxes: thinnest frame and margins, so the designed boxes hold their text.
#include "ui/memo_box.h"

#include "ui/font_fallback.h"
#include "ui/look.h"

#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace emk {
namespace {

// The thinnest margin there is: the glyphs' own side bearings keep them off the frame, and
// a story line of window 7 is within two pixels of its box.
constexpr int kTextMargin = 0;

// Lines as far apart as the font is high, as the boxes were designed; Qt's own spacing
// rounds every line up by a pixel, which would cost a 152-px box its eighth line.
void setTextFont(QTextDocument& document, const QFont& font)
{
    document.setDefaultFont(font);
    QTextBlockFormat spacing;
    spacing.setLineHeight(std::ceil(QFontMetricsF(font).height()), QTextBlockFormat::FixedHeight);
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(spacing);
}

bool fits(const QTextDocument& document, const QSize& room)
{
    // Asking for the size lays the text out; before that every block counts no line at all.
    const bool inside = document.size().height() <= room.height();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.layout()->lineCount() > 1)
            return false;
    return inside;
}

} // namespace

MemoBox::MemoBox(const QRect& box, QWidget* parent)
    : QTextEdit(parent)
{
    setGeometry(box);
    // The style's own text-box frame at its thinnest.
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setLineWidth(1);
    document()->setDocumentMargin(kTextMargin);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setAcceptRichText(false);
    setTabChangesFocus(true);
    // What the pupil types or pastes may hold characters no font of the program has.
    connect(document(), &QTextDocument::contentsChange, this, [this](int from, int, int added) {
        if (isReadOnly() || added <= 0)
            return;
        QTextCursor cursor(document());
        cursor.setPosition(from);
        cursor.setPosition(std::min(from + added, document()->characterCount() - 1),
                           QTextCursor::KeepAnchor);
        if (holdFontsFor(cursor.selectedText(), font()))
            document()->markContentsDirty(from, added);
    });
}

void MemoBox::setFittingLines(const QStringList& lines, int largestPixelSize)
{
    showLines(lines, largestPixelSize);
    // Trying sizes loads the font at each of them; a window that is never opened needs none.
    m_fittingText = lines.join(QLatin1Char('\n'));
    m_largestPixelSize = largestPixelSize;
    if (isVisible())
        fitLines();
}

void MemoBox::showEvent(QShowEvent* event)
{
    QTextEdit::showEvent(event);
    if (!m_fittingText.isEmpty())
        fitLines();
}

void MemoBox::fitPendingLines()
{
    if (!m_fittingText.isEmpty())
        fitLines();
}

void MemoBox::fitLines()
{
    const QSize room = contentsRect().size();
    QTextDocument trial;
    trial.setDocumentMargin(kTextMargin);
    trial.setPlainText(m_fittingText);
    trial.setTextWidth(room.width());
    int pixels = m_largestPixelSize;
    for (; pixels > 1; --pixels) {
        setTextFont(trial, look::arial(pixels));
        if (fits(trial, room))
            break;
    }
    m_fittingText.clear();
    // Only the size changes: the lines and their alignment stay as they were set.
    if (pixels != font().pixelSize()) {
        setFont(look::arial(pixels));
        setTextFont(*document(), font());
    }
}

void MemoBox::showLines(const QStringList& lines, int pixelSize)
{
    setFont(look::arial(pixelSize));
    setPlainText(lines.join(QLatin1Char('\n')));
    setTextFont(*document(), font());
}

void MemoBox::centreLines()
{
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(format);
}

bool MemoBox::canInsertFromMimeData(const QMimeData* source) const
{
    return source && (source->hasText() || source->hasHtml());
}

void MemoBox::insertFromMimeData(const QMimeData* source)
{
    if (!canInsertFromMimeData(source))
        return;
    insertPlainText(source->hasText()
                        ? source->text()
                        : QTextDocumentFragment::fromHtml(source->html()).toPlainText());
    ensureCursorVisible();
}

bool MemoBox::event(QEvent* event)
{
    // At a fractional scale (125 %, 150 %) the style's frame, drawn one logical pixel inside the
    // box, can land just outside it and lose its bottom and right lines; the frame is drawn on
    // whole device pixels then. At whole scales the style draws it as designed.
    const qreal scale = devicePixelRatioF();
    if (event->type() == QEvent::Paint && scale != std::floor(scale)) {
        paintFrameInDevicePixels();
        return true;
    }
    return QTextEdit::event(event);
}

void MemoBox::paintFrameInDevicePixels()
{
    const qreal scale = devicePixelRatioF();
    QPainter painter(this);
    painter.setTransform(QTransform::fromScale(1 / scale, 1 / scale));
    QStyleOptionFrame option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, int(width() * scale), int(height() * scale));
    style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
}

} // namespace emk
