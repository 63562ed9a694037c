/*
 * Puts a known load on the machine by running one endless sum per thread, and reads the number of
 * threads from the command line.
 */
#include "busy_cores.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string_view>

namespace bench {

namespace {

/// Sums that nothing can fold away, between looks at whether to stop.
void keepBusy(const std::stop_token& stop) {
    constexpr int sumsBetweenLooks = 1 << 16;
    // Being volatile, each sum must really be read and written.
    volatile double total = 1;
    while (!stop.stop_requested()) {
        for (int sum = 0; sum < sumsBetweenLooks; ++sum) total = total * 1.000001 + 0.5;
    }
}

}  // namespace

BusyCores::BusyCores(int count) {
    // std::jthread hands keepBusy its stop token, and on destruction asks it to stop and joins it.
    for (int core = 0; core < count; ++core) workers_.emplace_back(keepBusy);
}

int takeBusyOption(int& argc, char** argv) {
    constexpr std::string_view option = "--busy";
    char** const end = argv + argc;
    char** const found = std::find(argv + 1, end, option);
    if (found == end) return 0;
    const std::string_view count = found + 1 < end ? found[1] : "";
    int cores = 0;
    const auto [stop, error] = std::from_chars(count.data(), count.data() + count.size(), cores);
    // A missing number, trailing characters as in "4x", and negatives are refused; 0 is accepted.
    if (count.empty() || error != std::errc() || stop != count.data() + count.size() || cores < 0)
        throw std::invalid_argument("--busy wants a count of cores");
    std::copy(found + 2, end + 1, found);  // argv ends with a null.
    argc -= 2;
    return cores;
}

}  // namespace bench
