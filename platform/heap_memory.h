// How a process that handles page after page keeps its memory.
#pragma once

namespace platform {

// Blocks of up to a few hundred megabytes (a page's pictures) are taken from the heap and kept
// there once freed, rather than mapped and unmapped page after page: the next page reuses them
// without a page fault for every 4 KB.
void keepPageMemoryInHeap();

}  // namespace platform
