/*
 * Plays game frames at their real pace, has the bare loop draw each frame's list again, and turns
 * the gathered times into counters. Each frame() adds to the totals that report() reads, so
 * report() comes last.
 */
#include "side_by_side.hpp"

#include <algorithm>
#include <numeric>
#include <thread>

namespace bench {

namespace {

/// The share `part` (0 to 1) of the way up the sorted times.
double percentile(std::vector<Ms> times, double part) {
    if (times.empty()) return 0;
    // Rounds down: of 300 times, a part of 0.99 gives rank 296, the fourth longest.
    const auto rank = static_cast<std::ptrdiff_t>(part * static_cast<double>(times.size() - 1));
    std::ranges::nth_element(times, times.begin() + rank);
    return times[rank].count();
}

}  // namespace

Ms SideBySide::frame() {
    const auto begun = Clock::now();
    engine::DrawList list;
    const Ms thinking = timed([&] {
        rig_.engine().step();
        list = rig_.engine().drawList();
    });
    const Ms busy = thinking + timed([&] { rig_.presenter.show(list, rig_.stage); });
    const auto due = begun + std::chrono::duration_cast<Clock::duration>(engine::frameTime);
    rig_.presenter.prepareUntil(due, rig_.engine().hiddenPictures());
    // Returns at once if the frame has overrun. The bare loop runs after this, so its time isn't
    // in `busy`.
    std::this_thread::sleep_until(due);
    busy_.push_back(busy);
    logic_ += thinking;
    bare_ += bareLoop_.timeToShow(list);
    return busy;
}

void SideBySide::report(benchmark::UserCounters& counters) const {
    using benchmark::Counter;
    const Ms game = std::accumulate(busy_.begin(), busy_.end(), Ms{});
    counters["bare_ms"] = {bare_.count(), Counter::kAvgIterations};
    // A ratio of totals, so long frames weigh more than in a mean of each frame's ratio.
    counters["times_bare"] = game / bare_;
    counters["logic_percent"] = {100 * (logic_ / engine::frameTime), Counter::kAvgIterations};
    counters["busy_median_ms"] = percentile(busy_, 0.5);
    constexpr double nearlyAll = 0.99;
    counters["busy_p99_ms"] = percentile(busy_, nearlyAll);
    counters["late_frames"] =
        static_cast<double>(std::ranges::count_if(busy_, [](Ms busy) { return busy > engine::frameTime; }));
}

}  // namespace bench
