// The pupil soak for N actions (100,000 by default), printing resident memory as it goes.
#include "top_level.h"
#include "pupil_soak.h"
#include "ui/program.h"

#include <QApplication>
#include <QFile>
#include <QPixmapCache>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kDefaultActions = 100000;
constexpr quint32 kSeed = 12;
// Caches, the pictures and the windows' first layouts settle in the first actions.
constexpr int kWarmUpActions = 5000;
constexpr double kMiB = 1024.0 * 1024.0;
// Growth after the warm-up may not pass this per 100,000 actions.
constexpr double kAllowedGrowthMiB = 1.0;

// Resident set size in bytes, or -1 where /proc does not tell it.
double residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024.0;
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int actions = argc > 1 ? std::atoi(argv[1]) : kDefaultActions;
    if (actions <= kWarmUpActions) {
        std::fprintf(stderr, "bench_soak: give more than %d actions\n", kWarmUpActions);
        return 2;
    }
    // Qt's pixmap cache (the style's button and frame pixmaps) fills over a long run towards its
    // own 10 MiB bound; held empty, what grows is the program's own memory.
    QPixmapCache::setCacheLimit(0);
    emk::Program program;
    emk::test::topLevelNamed(QStringLiteral("Form1"))->show();
    QApplication::processEvents();

    const double atStart = residentBytes();
    double afterWarmUp = -1;
    std::printf("pupil soak, seed %u, %d actions, Qt's pixmap cache held empty\n", kSeed, actions);
    std::printf("RSS at start:        %8.2f MiB\n", atStart / kMiB);
    // Only the last actions are kept for a failure report: a list of all would itself grow.
    emk::soak::PupilSoak pupil(kSeed, actions, 200);
    const emk::soak::SoakReport report = pupil.run([&](int done) {
        if (done == kWarmUpActions) {
            afterWarmUp = residentBytes();
            std::printf("RSS after %d:     %8.2f MiB\n", done, afterWarmUp / kMiB);
        }
    });
    const double atEnd = residentBytes();
    std::printf("RSS at the end:      %8.2f MiB\n", atEnd / kMiB);
    if (!report.failure.isEmpty()) {
        std::fputs(qPrintable(report.failure), stderr);
        return 1;
    }
    if (atStart < 0) {
        std::printf("no /proc here: memory not measured\n");
        return 0;
    }
    const double per100k =
        (atEnd - afterWarmUp) / kMiB * 100000.0 / double(actions - kWarmUpActions);
    std::printf("growth after warm-up: %.3f MiB per 100,000 actions (at most %.1f)\n", per100k,
                kAllowedGrowthMiB);
    return per100k < kAllowedGrowthMiB ? 0 : 1;
}
