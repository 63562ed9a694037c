#include "bake/parallel.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

namespace art {

namespace {

/// The cores that all threads of the process share. They are handed out first come, first served, so that the longest
/// recipes, which the oven starts first, are the first to get them.
class Cores {
public:
    static Cores& shared() {
        static Cores cores(std::max(1U, std::thread::hardware_concurrency()));
        return cores;
    }

    [[nodiscard]] unsigned count() const { return count_; }

    void take() {
        std::unique_lock lock(mutex_);
        const std::uint64_t ticket = nextTicket_++;
        turn_.wait(lock, [&] { return ticket == serving_ && free_ > 0; });
        --free_;
        ++serving_;
        turn_.notify_all();
    }

    void give() {
        const std::lock_guard lock(mutex_);
        ++free_;
        turn_.notify_all();
    }

private:
    explicit Cores(unsigned count) : count_(count), free_(count) {}

    const unsigned count_;
    std::mutex mutex_;
    std::condition_variable turn_;
    unsigned free_;
    std::uint64_t nextTicket_ = 0;
    std::uint64_t serving_ = 0;
};

class Loop;

/// Of this thread: whether it has a core, and the loop whose piece it is running.
thread_local bool hasCore = false;
thread_local Loop* currentLoop = nullptr;

/// Gives the core back for as long as it lives.
class CoreLent {
public:
    CoreLent() : hadCore_(std::exchange(hasCore, false)) {
        if (hadCore_) Cores::shared().give();
    }
    ~CoreLent() {
        if (hadCore_) Cores::shared().take();
        hasCore = hadCore_;
    }
    CoreLent(const CoreLent&) = delete;
    CoreLent& operator=(const CoreLent&) = delete;

private:
    bool hadCore_;
};

/// One call of parallelFor: its pieces, and the threads that take them in turn.
class Loop {
public:
    Loop(std::size_t count, const std::function<void(std::size_t)>& work) : count_(count), work_(work) {}

    /// Runs the pieces on the caller and on up to a core's worth of threads in all, and throws the first failure.
    void run() {
        const std::size_t threads = std::min<std::size_t>(count_, Cores::shared().count());
        for (std::size_t helper = 1; helper < threads; ++helper) addHelper();
        drain();
        // A helper may have taken a piece and still be waiting for a core, which this one must not keep from it.
        const CoreLent lent;
        for (std::size_t joined = 0;; ++joined) {
            std::unique_lock lock(mutex_);
            if (joined == helpers_.size()) break;
            std::future<void>& helper = helpers_[joined];
            lock.unlock();
            helper.wait();
        }
        if (failure_) std::rethrow_exception(failure_);
    }

    /// For a piece that is about to wait: another thread takes its place, if any pieces are left.
    void standIn() {
        if (next_ < count_) addHelper();
    }

private:
    void addHelper() {
        const std::lock_guard lock(mutex_);
        helpers_.push_back(std::async(std::launch::async, [this] { drain(); }));
    }

    void drain();

    const std::size_t count_;
    const std::function<void(std::size_t)>& work_;
    std::atomic<std::size_t> next_ = 0;
    std::mutex mutex_;
    std::deque<std::future<void>> helpers_;  ///< Grows while it is joined, and keeps what it holds in place.
    std::exception_ptr failure_;
};

/// Holds a core for this thread, unless it has one already, and marks it as running a piece of `loop`.
class Piece {
public:
    explicit Piece(Loop& loop) : isOwnCore_(!hasCore), outerLoop_(std::exchange(currentLoop, &loop)) {
        if (isOwnCore_) Cores::shared().take();
        hasCore = true;
    }
    ~Piece() {
        currentLoop = outerLoop_;
        if (!isOwnCore_) return;
        hasCore = false;
        Cores::shared().give();
    }
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;

private:
    bool isOwnCore_;
    Loop* outerLoop_;
};

void Loop::drain() {
    try {
        for (std::size_t index = next_++; index < count_; index = next_++) {
            const Piece piece(*this);
            work_(index);
        }
    } catch (...) {
        next_ = count_;
        const std::lock_guard lock(mutex_);
        if (!failure_) failure_ = std::current_exception();
    }
}

}  // namespace

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    Loop(count, work).run();
}

void whileWaiting(const std::function<void()>& wait) {
    if (currentLoop != nullptr) currentLoop->standIn();
    const CoreLent lent;
    wait();
}

}  // namespace art
