#include "platform/heap_memory.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>

namespace {

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Allocates, fills and frees a block; the page faults it took.
long faultsOfFilling(std::size_t size) {
    const long before = minorFaults();
    void* block = std::malloc(size);
    std::memset(block, 1, size);
    asm volatile("" : : "r"(block) : "memory");  // the filling is not optimised away
    std::free(block);
    return minorFaults() - before;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__has_feature)
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
#define HEAP_HAS_ITS_OWN_POLICY 1
#endif
#endif

TEST(HeapMemoryTest, APageSizedBlockFreedIsReusedWithoutPageFaults) {
#ifdef HEAP_HAS_ITS_OWN_POLICY
    GTEST_SKIP() << "built with AddressSanitizer, whose allocator ignores mallopt; the release "
                    "build measures it";
#endif
    platform::keepPageMemoryInHeap();
    // 40 MB, more than the C library ever keeps in the heap on its own: by default every
    // such block is mapped afresh, 10,240 faults each time.
    constexpr std::size_t size = 40 << 20;
    faultsOfFilling(size);
    EXPECT_LT(faultsOfFilling(size) + faultsOfFilling(size), 200);
}

}  // namespace
