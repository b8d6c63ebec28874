// The display platform: xcb where an X display is there, unless the user named another.
#include "platform/platform_choice.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>

namespace emk {
namespace {

// Qt reads -platform NAME and --platform NAME; a last -platform with no name it ignores.
bool namesPlatform(std::span<const char* const> arguments)
{
    const auto named = [](std::string_view argument) {
        return argument == "-platform" || argument == "--platform";
    };
    return arguments.size() > 2 && std::any_of(arguments.begin() + 1, arguments.end() - 1, named);
}

} // namespace

std::string_view platformToAskFor(std::string_view display, std::string_view platformVariable,
                                  std::span<const char* const> arguments)
{
    // Qt treats an empty QT_QPA_PLATFORM as unset.
    if (!platformVariable.empty() || namesPlatform(arguments) || display.empty())
        return {};
    return "xcb";
}

void choosePlatform([[maybe_unused]] int argc, [[maybe_unused]] char** argv)
{
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray variable = qgetenv("QT_QPA_PLATFORM");
    const std::string_view platform =
        platformToAskFor(std::string_view(display.constData(), size_t(display.size())),
                         std::string_view(variable.constData(), size_t(variable.size())),
                         std::span<const char* const>(argv, size_t(argc)));
    if (!platform.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray(platform.data(), qsizetype(platform.size())));
#endif
}

} // namespace emk
