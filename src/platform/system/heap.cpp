#include "platform/system/heap.hpp"

#include <malloc.h>

namespace platform {

void recycleLargeBlocks() {
#ifdef __GLIBC__
    constexpr int megabyte = 1 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 32 * megabyte);
    mallopt(M_TRIM_THRESHOLD, 256 * megabyte);
#endif
}

}  // namespace platform
