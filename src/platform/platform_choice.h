// Which of Qt's display platforms the program runs on, decided before the application starts.
#pragma once

#include <span>
#include <string_view>

namespace emk {

// The platform plugin to ask Qt for, or empty for Qt's own choice. The X server's xcb wherever
// an X display is there, XWayland's on a Wayland desktop included: a Wayland client cannot
// place its windows, and the windows' designed positions bind. A platform the user named, in
// QT_QPA_PLATFORM or as -platform on the command line, stays.
//   display: DISPLAY; platformVariable: QT_QPA_PLATFORM; arguments: argv, argv[0] first.
std::string_view platformToAskFor(std::string_view display, std::string_view platformVariable,
                                  std::span<const char* const> arguments);

// Asks for it, through QT_QPA_PLATFORM, where there is a choice to make: not on Windows or
// macOS, which have one platform each. Before the QApplication is made.
void choosePlatform(int argc, char** argv);

} // namespace emk
