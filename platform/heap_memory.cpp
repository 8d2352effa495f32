#include "platform/heap_memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

constexpr std::uintptr_t hugePage = 2 << 20;
constexpr std::size_t hugePageHeap = 128 << 20;

// Grows the heap by `size` and asks for huge pages over it; the heap keeps it once freed.
void reserveHugePageHeap(std::size_t size) {
    void* block = std::malloc(size);
    if (block == nullptr)
        return;
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (begin + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t last = (begin + size) & ~(hugePage - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);  // only a hint
    std::free(block);
}

}  // namespace

void keepPageMemoryInHeap() {
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    reserveHugePageHeap(hugePageHeap);
}

}  // namespace platform
