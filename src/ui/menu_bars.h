// How the program's menu bar is made: inside its window, and without the overflow arrow that
// it never shows.
#pragma once

namespace emk {

// Before the first window is built; needs a QApplication.
void prepareMenuBars();

} // namespace emk
