// The main of a benchmark program whose process keeps its memory as the picture programs do, so
// that library figures measured beside them are not those of a process faulting in every page.
#include <benchmark/benchmark.h>

#include "platform/heap_memory.h"

int main(int argc, char** argv) {
    platform::keepPageMemoryInHeap();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
