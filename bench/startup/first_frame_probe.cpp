// Bench-only: with --first-frame, prints when the first window's first frame reached the X server
// and ends the process there; linked into the bench builds of the program and of both yardsticks.
#include "frame_watcher.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

void reportAndExit(qint64 when)
{
    std::printf("first-frame %lld\n", static_cast<long long>(when));
    std::fflush(stdout);
    // Tearing the windows down is no part of start-up.
    _exit(0);
}

bool hasArgument(const char* wanted)
{
    const QStringList arguments = QCoreApplication::arguments();
    return arguments.contains(QLatin1String(wanted));
}

void installProbe()
{
    if (hasArgument("--first-frame"))
        bench::FrameWatcher::instance().setFirstFrameHandler(reportAndExit);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
