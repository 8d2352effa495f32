#include "recognisers/scoring/parallel_chunks.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace scoring {
namespace {

constexpr unsigned chunksPerThread = 4;
constexpr unsigned inOrderChunksPerThread = 16;

using Work = std::function<void(std::size_t, std::size_t, unsigned)>;

// The chunks of one forEachChunk: taken one at a time by whichever thread is free.
class ChunkRun {
  public:
    ChunkRun(std::size_t count, unsigned chunks, const Work& work)
        : count_(count), chunks_(chunks), work_(work), failures_(chunks), done_(chunks, 0) {}

    unsigned chunks() const { return chunks_; }

    // Works the next chunk nobody has begun; false when there is none (or the run stopped).
    bool workNext() {
        if (stopped_)
            return false;
        const unsigned chunk = next_++;
        if (chunk >= chunks_)
            return false;
        try {
            work_(count_ * chunk / chunks_, count_ * (chunk + 1) / chunks_, chunk);
        } catch (...) {
            failures_[chunk] = std::current_exception();
        }
        const std::lock_guard lock(mutex_);
        done_[chunk] = 1;
        finished_.notify_all();
        return true;
    }

    void workAll() {
        while (workNext()) {
        }
    }

    // Waits for the chunk's work, working on others meanwhile when `works`; false when it
    // failed.
    bool awaitChunk(unsigned chunk, bool works) {
        while (!isDone(chunk)) {
            if (!works || !workNext()) {
                std::unique_lock lock(mutex_);
                finished_.wait(lock, [&] { return done_[chunk] != 0; });
            }
        }
        return failures_[chunk] == nullptr;
    }

    // No chunk is begun any more; `failure` (if any) is the take's of `chunk`.
    void stop(unsigned chunk, std::exception_ptr failure) {
        stopped_ = true;
        takeChunk_ = chunk;
        takeFailure_ = std::move(failure);
    }

    // Throws the failure of the first chunk whose work or take failed, work before take.
    void rethrowFailure() const {
        for (unsigned chunk = 0; chunk < chunks_; ++chunk) {
            if (failures_[chunk])
                std::rethrow_exception(failures_[chunk]);
            if (takeFailure_ && chunk == takeChunk_)
                std::rethrow_exception(takeFailure_);
        }
    }

  private:
    bool isDone(unsigned chunk) {
        const std::lock_guard lock(mutex_);
        return done_[chunk] != 0;
    }

    const std::size_t count_;
    const unsigned chunks_;
    const Work& work_;
    std::atomic<unsigned> next_ = 0;
    std::atomic<bool> stopped_ = false;
    std::vector<std::exception_ptr> failures_;
    std::mutex mutex_;
    std::condition_variable finished_;
    std::vector<char> done_;
    unsigned takeChunk_ = 0;  // written and read by the calling thread only
    std::exception_ptr takeFailure_;
};

// Up to `count` threads that work chunks until none is left, joined when this is destroyed.
class Helpers {
  public:
    Helpers(ChunkRun& run, unsigned count) {
        for (unsigned helper = 0; helper < count; ++helper) {
            try {
                threads_.emplace_back([&run] { run.workAll(); });
            } catch (const std::system_error&) {
                break;  // no more threads to be had: those there are do the work
            }
        }
    }
    ~Helpers() { join(); }
    Helpers(const Helpers&) = delete;
    Helpers& operator=(const Helpers&) = delete;

    bool none() const { return threads_.empty(); }
    void join() {
        for (std::thread& thread : threads_)
            thread.join();
        threads_.clear();
    }

  private:
    std::vector<std::thread> threads_;
};

}  // namespace

unsigned defaultThreads() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
}

unsigned chunkCount(std::size_t count, unsigned threads, std::size_t smallest) {
    const std::size_t byCount =
        std::max<std::size_t>(1, count / std::max<std::size_t>(1, smallest));
    return static_cast<unsigned>(
        std::min<std::size_t>(std::max(1u, threads) * chunksPerThread, byCount));
}

unsigned inOrderChunkCount(std::size_t count, unsigned threads, std::size_t smallest) {
    return chunkCount(count, std::max(1u, threads) * (inOrderChunksPerThread / chunksPerThread),
                      smallest);
}

void forEachChunk(std::size_t count, unsigned threads, std::size_t smallest, const Work& work) {
    ChunkRun run(count, chunkCount(count, threads, smallest), work);
    Helpers helpers(run, std::min(std::max(1u, threads), run.chunks()) - 1);
    run.workAll();
    helpers.join();
    run.rethrowFailure();
}

void forEachChunkInOrder(std::size_t count, unsigned threads, std::size_t smallest,
                         const Work& work, const std::function<void(unsigned)>& take) {
    ChunkRun run(count, inOrderChunkCount(count, threads, smallest), work);
    // The calling thread takes the chunks as they are done and works only when no helper is
    // there: a chunk of its own would hold back the taking of every later one.
    Helpers helpers(run, run.chunks() > 1 ? std::min(std::max(1u, threads), run.chunks()) : 0);
    const bool works = helpers.none();
    for (unsigned chunk = 0; chunk < run.chunks(); ++chunk) {
        if (!run.awaitChunk(chunk, works)) {
            run.stop(chunk, nullptr);
            break;
        }
        try {
            take(chunk);
        } catch (...) {
            run.stop(chunk, std::current_exception());
            break;
        }
    }
    helpers.join();
    run.rethrowFailure();
}

}  // namespace scoring
