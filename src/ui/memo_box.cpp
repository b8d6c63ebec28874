// The story and note boxes: thinnest frame and margins, so the designed boxes hold their text.
#include "ui/memo_box.h"

#include "ui/look.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace emk {
namespace {

// One pixel of air between the text and the frame; with none, letters touch the frame.
constexpr int kTextMargin = 1;

bool fits(const QTextDocument& document, const QSize& room)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.layout()->lineCount() > 1)
            return false;
    return document.size().height() <= room.height();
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
}

void MemoBox::setFittingLines(const QStringList& lines, int largestPixelSize)
{
    const QString text = lines.join(QLatin1Char('\n'));
    const QSize room = contentsRect().size();
    QTextDocument trial;
    trial.setDocumentMargin(kTextMargin);
    trial.setPlainText(text);
    // The edit keeps a pixel at the line's end for its caret.
    trial.setTextWidth(room.width() - cursorWidth());
    int pixels = largestPixelSize;
    for (; pixels > 1; --pixels) {
        trial.setDefaultFont(look::arial(pixels));
        if (fits(trial, room))
            break;
    }
    setFont(look::arial(pixels));
    setPlainText(text);
}

void MemoBox::centreLines()
{
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(format);
}

bool MemoBox::linesFit() const
{
    QTextDocument* doc = document();
    doc->documentLayout(); // lays the text out at the box width if it has not been yet
    return fits(*doc, viewport()->size());
}

} // namespace emk
