#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include "bare_loop.hpp"

namespace bench {

/// Plays the game frame by frame in real time, as its own loop does: a step, a painting, and uploads ahead until the
/// frame is due to end. After each, the bare loop draws the same list, so that whatever else the machine does slows
/// both alike.
class SideBySide {
public:
    explicit SideBySide(Rig& rig) : rig_(rig), bareLoop_(rig) {}

    /// Says how long the game's frame kept the main thread busy.
    Ms frame();
    /// `times_bare`, `bare_ms`, `logic_percent`, and of the time that a frame kept the main thread busy
    /// `busy_median_ms`, `busy_p99_ms` and the count of `late_frames`, which took longer than a frame lasts.
    void report(benchmark::UserCounters& counters) const;

private:
    Rig& rig_;
    BareLoop bareLoop_;
    std::vector<Ms> busy_;
    Ms logic_{};
    Ms bare_{};
};

}  // namespace bench
