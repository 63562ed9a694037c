#pragma once

#include <thread>

namespace platform {

/// Memory fresh from the system costs several times more to fill than a texture does to upload. After this call, which
/// must come before any thread starts, all threads share one heap that keeps what is freed, and each room's smaller
/// pictures and tiles take the place of the last room's. The largest blocks are the system's own, and are returned.
void recycleLargeBlocks();

/// Has the system hand over about as much memory as the pictures will come to need, in the background, so that no
/// frame has to wait for it.
[[nodiscard]] std::jthread warmHeap();

}  // namespace platform
