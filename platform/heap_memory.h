// How a process that handles sheet pictures keeps its memory.
#pragma once

namespace platform {

// Blocks of up to a few hundred megabytes (a page's pictures) are taken from the heap and kept
// there once freed, rather than mapped and unmapped page after page, and the first 128 MB of the
// heap is faulted in by the huge page where the system allows: a page's pictures cost a handful
// of page faults instead of one for every 4 KB. Called first by every program that reads or
// writes sheet pictures.
void keepPageMemoryInHeap();

}  // namespace platform
