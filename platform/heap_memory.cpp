#include "platform/heap_memory.h"

#include <malloc.h>

namespace platform {

void keepPageMemoryInHeap() {
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
}

}  // namespace platform
