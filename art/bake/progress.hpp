#pragma once

#include <chrono>
#include <iosfwd>
#include <mutex>
#include <string>
#include <vector>

namespace art {

/// Tells how a bake is going. On a terminal it is one line, remade as each recipe starts and ends: how many are done,
/// the recipe that has been baking longest, and a guess at the time left from how long recipes are meant to take.
/// Elsewhere, such as in a log, each recipe that is done gets a line of its own. Several threads may use one.
class Progress {
public:
    using Clock = std::chrono::steady_clock;

    /// `weights` are how long each recipe is meant to take, in any unit.
    Progress(std::ostream& out, bool isTerminal, std::vector<double> weights);
    /// Ends the line, if it is one.
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void started(std::size_t job, std::string name);
    void finished(std::size_t job);

private:
    struct Baking {
        std::size_t job;
        std::string name;
        Clock::time_point since;
    };

    void redraw();

    std::ostream& out_;
    const bool isTerminal_;
    const std::vector<double> weights_;
    const double weightTotal_;
    double weightDone_ = 0;
    std::mutex mutex_;
    std::vector<Baking> baking_;
    std::size_t done_ = 0;
    Clock::time_point start_ = Clock::now();
};

}  // namespace art
