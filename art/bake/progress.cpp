/*
 * Keeps the list of recipes now baking, in the order they began, and the weight of those done.
 * `started` and `finished` change both under one mutex, and `redraw` relies on its caller holding
 * it. Each job must be started before it is finished, and its number is also its index in the
 * weights.
 */
#include "bake/progress.hpp"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numeric>
#include <ostream>
#include <sstream>

namespace art {

namespace {

using Seconds = std::chrono::duration<double>;

/// Wipes the rest of a terminal's line.
constexpr const char* clearToEnd = "\x1b[K";

// Rounds up to whole seconds: 125.2 becomes 126, shown as "2 min 6 s".
std::string roughly(Seconds time) {
    constexpr int minute = 60;
    const auto seconds = static_cast<int>(std::ceil(time.count()));
    std::ostringstream text;
    if (seconds >= minute) text << seconds / minute << " min ";
    text << seconds % minute << " s";
    return text.str();
}

}  // namespace

Progress::Progress(std::ostream& out, bool isTerminal, std::vector<double> weights)
    : out_(out),
      isTerminal_(isTerminal),
      weights_(std::move(weights)),
      weightTotal_(std::accumulate(weights_.begin(), weights_.end(), 0.0)) {}

Progress::~Progress() {
    if (isTerminal_ && done_ > 0) out_ << '\n' << std::flush;
}

void Progress::started(std::size_t job, std::string name) {
    const std::lock_guard lock(mutex_);
    baking_.push_back({job, std::move(name), Clock::now()});
    if (isTerminal_) redraw();
}

void Progress::finished(std::size_t job) {
    const std::lock_guard lock(mutex_);
    // Jobs end in any order, so the entry is looked up by number. It is erased only after its name
    // and start time have been used.
    const auto found = std::ranges::find(baking_, job, &Baking::job);
    const Seconds taken = Clock::now() - found->since;
    ++done_;
    weightDone_ += weights_[job];
    if (isTerminal_) {
        baking_.erase(found);
        return redraw();
    }
    out_ << '[' << done_ << '/' << weights_.size() << "] Baked " << found->name << " (" << std::fixed
         << std::setprecision(1) << taken.count() << " s)" << std::endl;
    baking_.erase(found);
}

void Progress::redraw() {
    out_ << "\r[" << done_ << '/' << weights_.size() << ']';
    if (!baking_.empty()) {
        // The first begun is the one that the rest will most likely wait for.
        out_ << " baking " << baking_.front().name;
        if (baking_.size() > 1) out_ << " and " << baking_.size() - 1 << " more";
    }
    const Seconds elapsed = Clock::now() - start_;
    if (done_ == weights_.size()) {
        out_ << " done in " << roughly(elapsed);
    } else if (weightDone_ > 0) {
        // Assumes that the rest goes at the same pace: with 4 of 10 units done after 20 s, 20 * (6
        // / 4) gives 30 s. Until some weight is done there is nothing to divide by.
        out_ << ", about " << roughly(elapsed * ((weightTotal_ - weightDone_) / weightDone_)) << " left";
    }
    // Without the wipe, a shorter line would leave the tail of the longer one before it.
    out_ << clearToEnd << std::flush;
}

}  // namespace art
