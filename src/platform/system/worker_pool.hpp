#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// Runs jobs on the spare cores. It has no threads until it has had a job; jobs not begun by its end are dropped.
class WorkerPool {
public:
    using Job = std::function<void()>;
    enum class Turn { Last, First };

    void add(Job job, Turn turn);
    /// Every job has been finished.
    [[nodiscard]] bool isIdle();
    /// How many jobs have been finished so far.
    [[nodiscard]] std::uint64_t finished();
    /// Until more than that many have been finished, or none is left.
    void awaitMoreThan(std::uint64_t finished);

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any hasJobs_;
    std::condition_variable jobEnded_;
    std::deque<Job> jobs_;
    int running_ = 0;
    std::uint64_t finished_ = 0;
    std::vector<std::jthread> workers_;
};

}  // namespace platform
