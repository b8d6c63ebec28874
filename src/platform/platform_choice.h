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

// On Windows: its own platform plugin with FreeType drawing the text, and Fusion drawing the
// controls, as on Linux, unless the user named a platform or a style. The designs' captions fit
// their controls by a few pixels there; GDI rounds every glyph's advance up, and the Windows
// styles keep wider margins inside buttons and headers.
//   platformVariable: QT_QPA_PLATFORM; styleVariable: QT_STYLE_OVERRIDE; arguments: argv.
std::string_view windowsPlatformToAskFor(std::string_view platformVariable,
                                         std::span<const char* const> arguments);
std::string_view windowsStyleToAskFor(std::string_view styleVariable,
                                      std::span<const char* const> arguments);

// Asks for them, through QT_QPA_PLATFORM and QT_STYLE_OVERRIDE, where there is a choice to make:
// the display platform not on macOS, which has one; the style on Windows. Before the
// QApplication is made.
void choosePlatform(int argc, char** argv);

} // namespace emk
