// The main menu Form1: eight puzzle buttons with their solved marks and the "О программе" item.
#pragma once

#include <QMainWindow>

#include <functional>

class QLabel;

namespace emk {

class MainMenuWindow : public QMainWindow {
    Q_OBJECT

public:
    // openWindow(n) opens Form n: 2 … 9 for the puzzle buttons, 10 for the About item.
    explicit MainMenuWindow(std::function<void(int window)> openWindow);

    QPoint designedPosition() const;
    // The "+" beside the button that opens puzzle window 2 … 9.
    void setSolvedMark(int window);

protected:
    // Closing the main window ends the run at once, whatever was solved.
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void(int)> m_openWindow;
};

} // namespace emk
