#include "recognisers/scoring/parallel_chunks.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace scoring {

unsigned defaultThreads() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
}

unsigned chunkCount(std::size_t count, unsigned threads, std::size_t smallest) {
    const std::size_t byCount =
        std::max<std::size_t>(1, count / std::max<std::size_t>(1, smallest));
    return static_cast<unsigned>(std::min<std::size_t>(std::max(1u, threads), byCount));
}

void forEachChunk(std::size_t count, unsigned threads, std::size_t smallest,
                  const std::function<void(std::size_t, std::size_t, unsigned)>& work) {
    const unsigned chunks = chunkCount(count, threads, smallest);
    std::vector<std::exception_ptr> failures(chunks);
    const auto runChunk = [&](unsigned chunk) {
        try {
            work(count * chunk / chunks, count * (chunk + 1) / chunks, chunk);
        } catch (...) {
            failures[chunk] = std::current_exception();
        }
    };
    std::vector<std::thread> helpers;
    for (unsigned chunk = 1; chunk < chunks; ++chunk) {
        try {
            helpers.emplace_back(runChunk, chunk);
        } catch (const std::system_error&) {
            runChunk(chunk);  // no thread to be had: the calling thread does it
        }
    }
    runChunk(0);
    for (std::thread& helper : helpers)
        helper.join();
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

}  // namespace scoring
