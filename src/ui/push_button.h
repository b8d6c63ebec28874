// A push button that Enter and the keypad's Enter press too, as on the desktops pupils know.
#pragma once

#include <QPushButton>

namespace emk {

class PushButton : public QPushButton {
    Q_OBJECT

public:
    PushButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace emk
