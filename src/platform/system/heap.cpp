#include "platform/system/heap.hpp"

#include <malloc.h>

#include <vector>

namespace platform {

namespace {

constexpr int megabyte = 1 << 20;
constexpr int warmBlocks = 32;
constexpr int warmBlockSize = 4 * megabyte;
/// A block this large, such as the texture of a big picture, comes straight from the system and goes back to it, so
/// that one room's big pictures leave no holes in the heap that the next room's, of other sizes, cannot fill.
constexpr int ownMappingFrom = 2 * warmBlockSize;

}  // namespace

void recycleLargeBlocks() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
    mallopt(M_TRIM_THRESHOLD, 2 * warmBlocks * warmBlockSize);
#endif
}

void returnFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

std::jthread warmHeap() {
    return std::jthread([](const std::stop_token& stop) {
        std::vector<std::vector<char>> blocks;
        while (blocks.size() < warmBlocks && !stop.stop_requested()) blocks.emplace_back(warmBlockSize, 1);
    });
}

}  // namespace platform
