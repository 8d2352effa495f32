// Judging the fields of one sheet on every processor core.
#pragma once

#include <functional>

namespace recognition {

// The number of threads that share the fields of a sheet: one per core this process may run
// on, at least one.
int fieldThreads();

// Calls task(i) once for every i in 0 .. count - 1, on this thread and threads - 1 others, in
// small batches handed out in order. The first exception a call throws stops the handing out and
// is thrown here, after every thread has ended.
void forEachInParallel(int count, int threads, const std::function<void(int)>& task);

}  // namespace recognition
