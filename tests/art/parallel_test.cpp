/*
 * Checks how parallelFor shares out the cores: nested calls stay within them, a waiting piece
 * gives its core up, and a failure ends the run early. The pieces report through atomics or a
 * latch, since they run on several threads.
 */
#include "bake/parallel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <latch>
#include <stdexcept>
#include <thread>

namespace art {
namespace {

using namespace std::chrono_literals;

TEST(ParallelFor, NestedPiecesNeverOutnumberTheCores) {
    // The standard lets hardware_concurrency return 0 when the number is unknown, hence the floor
    // of 1.
    const auto cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    std::atomic<int> running = 0;
    std::atomic<int> most = 0;
    std::atomic<int> done = 0;
    parallelFor(cores + 1, [&](std::size_t) {
        parallelFor(cores, [&](std::size_t) {
            most = std::max(most.load(), ++running);
            // The pause makes pieces overlap, so that too many at once would show. With 4 cores
            // there are 5 times 4 pieces, and at most 4 may run together.
            std::this_thread::sleep_for(1ms);
            --running;
            ++done;
        });
    });
    EXPECT_EQ(done, (cores + 1) * cores);
    EXPECT_LE(most, cores);
}

TEST(ParallelFor, APieceThatWaitsLendsItsCore) {
    // Every core's piece waits for the last piece, which needs a core to run.
    const auto cores = std::max(1U, std::thread::hardware_concurrency());
    std::latch lastRan(1);
    parallelFor(cores + 1, [&](std::size_t index) {
        if (index == cores) return lastRan.count_down();
        // Without whileWaiting, the waiting pieces would hold every core, the last piece would
        // never start and the test would hang.
        whileWaiting([&] { lastRan.wait(); });
    });
    EXPECT_TRUE(lastRan.try_wait());
}

TEST(ParallelFor, TheFirstFailureStopsTheRestAndIsThrown) {
    std::atomic<int> begun = 0;
    EXPECT_THROW(parallelFor(10'000,
                             [&](std::size_t index) {
                                 ++begun;
                                 if (index == 0) throw std::runtime_error("burnt");
                                 // The sleep keeps the other pieces from all beginning before the
                                 // failure is noticed.
                                 std::this_thread::sleep_for(100us);
                             }),
                 std::runtime_error);
    EXPECT_LT(begun, 10'000);
}

}  // namespace
}  // namespace art
