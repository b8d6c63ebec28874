// The display platform: xcb where an X display is there, unless the user named another.
#include "platform/platform_choice.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>

namespace emk {
namespace {

// Qt reads -OPTION NAME and --OPTION NAME; a last -OPTION with no name it ignores.
bool namesOption(std::span<const char* const> arguments, std::string_view option)
{
    const auto named = [option](std::string_view argument) {
        if (argument.starts_with("--"))
            argument.remove_prefix(1);
        return argument.starts_with('-') && argument.substr(1) == option;
    };
    return arguments.size() > 2 && std::any_of(arguments.begin() + 1, arguments.end() - 1, named);
}

// Qt treats an empty variable as unset.
bool userChose(std::string_view variable, std::span<const char* const> arguments,
               std::string_view option)
{
    return !variable.empty() || namesOption(arguments, option);
}

std::string_view environment(const char* name, QByteArray& value)
{
    value = qgetenv(name);
    return std::string_view(value.constData(), size_t(value.size()));
}

void askFor(const char* name, std::string_view value)
{
    if (!value.empty())
        qputenv(name, QByteArray(value.data(), qsizetype(value.size())));
}

} // namespace

std::string_view platformToAskFor(std::string_view display, std::string_view platformVariable,
                                  std::span<const char* const> arguments)
{
    if (userChose(platformVariable, arguments, "platform") || display.empty())
        return {};
    return "xcb";
}

std::string_view windowsPlatformToAskFor(std::string_view platformVariable,
                                         std::span<const char* const> arguments)
{
    if (userChose(platformVariable, arguments, "platform"))
        return {};
    return "windows:fontengine=freetype";
}

std::string_view windowsStyleToAskFor(std::string_view styleVariable,
                                      std::span<const char* const> arguments)
{
    if (userChose(styleVariable, arguments, "style"))
        return {};
    return "fusion";
}

void choosePlatform([[maybe_unused]] int argc, [[maybe_unused]] char** argv)
{
    [[maybe_unused]] const std::span<const char* const> arguments(argv, size_t(argc));
    [[maybe_unused]] QByteArray platform, style, display;
#if defined(Q_OS_WIN)
    askFor("QT_QPA_PLATFORM",
           windowsPlatformToAskFor(environment("QT_QPA_PLATFORM", platform), arguments));
    askFor("QT_STYLE_OVERRIDE",
           windowsStyleToAskFor(environment("QT_STYLE_OVERRIDE", style), arguments));
#elif !defined(Q_OS_MACOS)
    askFor("QT_QPA_PLATFORM",
           platformToAskFor(environment("DISPLAY", display),
                            environment("QT_QPA_PLATFORM", platform), arguments));
#endif
}

} // namespace emk
