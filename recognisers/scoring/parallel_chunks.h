// Work on many independent items (records, sheets, rows) shared among the machine's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace scoring {

// The threads forEachChunk uses by default: the machine's cores, at most 8.
unsigned defaultThreads();

// Calls work(begin, end, chunk) for consecutive chunks that cover 0..count, on up to `threads`
// threads (the calling thread takes chunk 0); a chunk is at least `smallest` items, so small
// counts stay on the calling thread. Returns once every chunk is done; the first exception of a
// chunk is thrown again then.
void forEachChunk(
    std::size_t count, unsigned threads, std::size_t smallest,
    const std::function<void(std::size_t begin, std::size_t end, unsigned chunk)>& work);

// How many chunks forEachChunk makes of `count` items.
unsigned chunkCount(std::size_t count, unsigned threads, std::size_t smallest);

}  // namespace scoring
