// Sizes a label to its text when it is first shown, so a window never opened never loads the
// label's font.
#pragma once

class QLabel;

namespace emk {

void sizeToTextWhenShown(QLabel* label);

} // namespace emk
