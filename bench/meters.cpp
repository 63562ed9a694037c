/*
 * Reads this process's processor time and memory use from the C library and Linux's /proc.
 */
#include "meters.hpp"

#include <malloc.h>

#include <ctime>
#include <fstream>
#include <string>

namespace bench {

namespace {

constexpr double megabyte = 1e6;

double statusField(const std::string& name) {
    constexpr double unit = 1024;
    std::ifstream status("/proc/self/status");
    // Stops just past the name, so the next word is its number; a missing name gives 0.
    for (std::string word; status >> word && word != name;) {
    }
    double value = 0;
    status >> value;
    return value * unit / megabyte;
}

}  // namespace

Ms processorTime() {
    return std::chrono::duration<double>(static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
}

double residentMemory() {
    return statusField("VmRSS:");
}

double peakMemory() {
    return statusField("VmHWM:");
}

double heapInUse() {
    const auto heap = mallinfo2();
    // Blocks that malloc maps separately count only in hblkhd.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / megabyte;
}

}  // namespace bench
