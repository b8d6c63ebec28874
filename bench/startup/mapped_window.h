// Bench-only: a program timed from outside, to its first window mapped on the X server, so that
// a program without the bench's probes (a GTK peer) is timed as the Qt programs are.
#pragma once

#include <string>
#include <vector>

struct xcb_connection_t;

namespace bench {

struct MappedRun {
    double mappedMs = 0;   // from the spawn to the first top-level window's MapNotify
    double peakRssMiB = 0; // until then: the program is ended there
    bool ok = false;
};

class MapWatcher {
public:
    // Watches the root window of the display in DISPLAY.
    MapWatcher();
    ~MapWatcher();
    MapWatcher(const MapWatcher&) = delete;
    MapWatcher& operator=(const MapWatcher&) = delete;

    bool connected() const { return m_connection != nullptr; }
    // Starts the program, its output thrown away, and kills it once it maps a window.
    MappedRun run(const std::vector<std::string>& command);

private:
    xcb_connection_t* m_connection = nullptr;
};

} // namespace bench
