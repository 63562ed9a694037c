#pragma once

#include <cstddef>
#include <functional>

namespace art {

/// Calls `work` with 0 to count - 1, on all cores. The first exception stops the rest and is thrown on.
///
/// However deeply calls are nested, no more pieces of work run at once than there are cores: each waits for one, in the
/// order in which they asked, and a piece that calls this lends its core to its own pieces. So a bake's memory is that
/// of a core's worth of pieces for each core, and not of a thread for every piece begun.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

/// Gives up the caller's core for as long as `wait` blocks, as it may for something that another piece of work holds.
void whileWaiting(const std::function<void()>& wait);

}  // namespace art
