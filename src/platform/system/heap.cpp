#include "platform/system/heap.hpp"

#include <malloc.h>

#include <vector>

namespace platform {

namespace {

constexpr int megabyte = 1 << 20;
constexpr int warmBlocks = 16;
constexpr int warmBlockSize = 16 * megabyte;

}  // namespace

void recycleLargeBlocks() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 32 * megabyte);
    mallopt(M_TRIM_THRESHOLD, 2 * warmBlocks * warmBlockSize);
#endif
}

std::jthread warmHeap() {
    return std::jthread([](const std::stop_token& stop) {
        std::vector<std::vector<char>> blocks;
        while (blocks.size() < warmBlocks && !stop.stop_requested()) blocks.emplace_back(warmBlockSize, 1);
    });
}

}  // namespace platform
