// Work on many independent items (records, sheets, rows) shared among the machine's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace scoring {

// The threads forEachChunk uses by default: the machine's cores, at most 8.
unsigned defaultThreads();

// How many chunks forEachChunk makes of `count` items: each at least `smallest` items (so small
// counts make one chunk), and up to four per thread, so that a thread the machine holds back
// leaves the chunks it has not begun to the others.
unsigned chunkCount(std::size_t count, unsigned threads, std::size_t smallest);

// Calls work(begin, end, chunk) for the consecutive chunks that cover 0..count, each chunk taken
// by the next free one of up to `threads` threads (the calling thread among them). Returns once
// every chunk is done; the exception of the first chunk that threw is thrown again then.
void forEachChunk(
    std::size_t count, unsigned threads, std::size_t smallest,
    const std::function<void(std::size_t begin, std::size_t end, unsigned chunk)>& work);

// How many chunks forEachChunkInOrder makes: as chunkCount, up to sixteen per thread, so that
// the first is taken soon and the last leaves little to wait for.
unsigned inOrderChunkCount(std::size_t count, unsigned threads, std::size_t smallest);

// Calls work(begin, end, chunk) for the chunks of inOrderChunkCount, on up to `threads` threads
// of its own, and take(chunk) on the calling thread for chunk 0, 1, 2 ... in turn, each as soon
// as its work is done, while the others work on later chunks (a file written in order while the
// rest of it is made); the calling thread works chunks only when no other thread is to be had.
// When a chunk's work or a take throws, no further chunk is begun or taken, and the exception
// is thrown again once the threads have stopped.
void forEachChunkInOrder(
    std::size_t count, unsigned threads, std::size_t smallest,
    const std::function<void(std::size_t begin, std::size_t end, unsigned chunk)>& work,
    const std::function<void(unsigned chunk)>& take);

}  // namespace scoring
