// A multi-line text box with no scroll bars that shows its stored lines one box line each.
#pragma once

#include <QStringList>
#include <QTextEdit>

namespace emk {

class MemoBox : public QTextEdit {
    Q_OBJECT

public:
    MemoBox(const QRect& box, QWidget* parent);

    // The lines in the window font, stepped down a pixel at a time only where a line would
    // otherwise wrap or the last line would fall below the box. The lines are set at once at
    // the largest size; the measuring waits until the box is first shown.
    void setFittingLines(const QStringList& lines, int largestPixelSize);
    void centreLines();
    // Measures the lines now, hidden as the box may be, where its first show would.
    void fitPendingLines();

protected:
    bool event(QEvent* event) override;
    // Pastes and drops take plain text, and nothing where nothing is copied: Qt 6.4's own
    // insertion crashes on a clipboard that holds no format at all, as X11's does when no
    // program owns it.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void showEvent(QShowEvent* event) override;

private:
    void showLines(const QStringList& lines, int pixelSize);
    void paintFrameInDevicePixels();
    void fitLines();

    QString m_fittingText; // what is left to fit; empty once fitted
    int m_largestPixelSize = 0;
};

} // namespace emk
