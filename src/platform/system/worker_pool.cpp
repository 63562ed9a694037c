/*
 * Workers take jobs from the front of one queue. The mutex guards the queue and both counts, and
 * is let go while a job runs, so jobs may overlap and can add others.
 */
#include "platform/system/worker_pool.hpp"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace platform {

void WorkerPool::add(Job job, Turn turn) {
    // Four cores give three workers, sixteen give eight, and an unknown count, reported as 0,
    // gives two.
    static const unsigned mostWorkers = std::clamp(std::thread::hardware_concurrency(), 3U, 9U) - 1;
    const std::scoped_lock lock(mutex_);
    jobs_.insert(turn == Turn::First ? jobs_.begin() : jobs_.end(), std::move(job));
    if (workers_.size() < mostWorkers) workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    hasJobs_.notify_one();
}

bool WorkerPool::isIdle() {
    const std::scoped_lock lock(mutex_);
    return jobs_.empty() && running_ == 0;
}

std::uint64_t WorkerPool::finished() {
    const std::scoped_lock lock(mutex_);
    return finished_;
}

void WorkerPool::awaitMoreThan(std::uint64_t finished) {
    std::unique_lock lock(mutex_);
    // The second condition ends the wait when no job is left that could raise the count.
    jobEnded_.wait(lock, [&] { return finished_ > finished || (jobs_.empty() && running_ == 0); });
}

void WorkerPool::work(const std::stop_token& stop) {
    // Below the painting threads, so that a picture decoded ahead never holds up a frame.
    constexpr int niceness = 10;
    // On Linux this call, given a thread's id, changes that thread alone.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), niceness);
    std::unique_lock lock(mutex_);
    while (hasJobs_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Counted under the same lock as the removal, so isIdle() cannot miss a job between queue
        // and worker.
        ++running_;
        lock.unlock();
        job();
        lock.lock();
        --running_;
        ++finished_;
        jobEnded_.notify_all();
    }
}

}  // namespace platform
