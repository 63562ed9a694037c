#pragma once

#include <thread>

namespace platform {

/// Memory fresh from the system costs several times more to fill than a texture does to upload. After this call, which
/// must come before any thread starts, all threads share one heap that keeps what is freed, and each room's smaller
/// pictures and tiles take the place of the last room's. The largest blocks are the system's own, and are returned.
void recycleLargeBlocks();

/// Gives back to the system the pages of the heap that nothing uses, as after a room's pictures have gone, so that the
/// holes they leave do not add to the next room's memory.
void returnFreePages();

/// Has the system hand over about as much memory as a room's smaller pictures and tiles come to need, in the
/// background, so that the first room's frames do not wait for it.
[[nodiscard]] std::jthread warmHeap();

}  // namespace platform
