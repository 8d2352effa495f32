/*
 * Checks the chunked loops with real threads: which chunk covers which item, in what order and on
 * which thread chunks are taken, and which exception comes out. Work callbacks run concurrently
 * and record into atomics, while take callbacks run on the calling thread and can append to a
 * plain vector.
 */
#include "recognisers/scoring/parallel_chunks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace scoring {
namespace {

struct Sharing {
    std::size_t count;
    unsigned threads;
    std::size_t smallest;
};

// Which chunk covered each item, and whether each chunk was done before it was taken.
struct Coverage {
    // Atomics cannot be copied, so the vector is built at its full size and then filled with -1,
    // the mark of an item no chunk has covered.
    explicit Coverage(std::size_t count) : items(count) {
        for (auto& item : items)
            item = -1;
    }
    std::vector<std::atomic<int>> items;
    // The size is a fixed bound on the chunk number, which the test asserts before any work
    // starts; the largest case makes 8 * 16 = 128 chunks.
    std::vector<std::atomic<bool>> done = std::vector<std::atomic<bool>>(200);
    std::vector<unsigned> taken;
};

TEST(ParallelChunks, CoverEveryItemOnceInConsecutiveChunksTakenInOrder) {
    // The cases with 0, 1 and 99 items stay below `smallest` and give one chunk, an empty one for
    // 0 items. {1000, 3, 10} is limited by its threads to 48 chunks, though the items would allow
    // 100.
    for (const Sharing s : {Sharing{0, 8, 100}, Sharing{1, 8, 100}, Sharing{99, 8, 100},
                            Sharing{1000, 1, 10}, Sharing{1000, 3, 10}, Sharing{12345, 8, 7}}) {
        const unsigned chunks = inOrderChunkCount(s.count, s.threads, s.smallest);
        ASSERT_LE(chunks, 200u);
        Coverage seen(s.count);
        forEachChunkInOrder(
            s.count, s.threads, s.smallest,
            [&](std::size_t begin, std::size_t end, unsigned chunk) {
                // An item met a second time becomes -2, which fails the check of consecutive chunk
                // numbers below.
                for (std::size_t i = begin; i < end; ++i)
                    seen.items[i] = seen.items[i] == -1 ? static_cast<int>(chunk) : -2;
                seen.done[chunk] = true;
            },
            [&](unsigned chunk) {
                EXPECT_TRUE(seen.done[chunk]) << chunk;
                seen.taken.push_back(chunk);
            });
        ASSERT_EQ(seen.taken.size(), chunks) << s.count;
        for (unsigned chunk = 0; chunk < chunks; ++chunk)
            EXPECT_EQ(seen.taken[chunk], chunk);
        int last = 0;
        for (std::size_t i = 0; i < s.count; ++i) {
            // The number may stay or rise by one from item to item, so a gap, a step back, -1 or
            // -2 fails.
            EXPECT_TRUE(seen.items[i] == last || seen.items[i] == last + 1) << i;
            last = seen.items[i];
        }
        if (s.count > 0) {
            EXPECT_EQ(last + 1, static_cast<int>(chunks));
        }
        EXPECT_LE(chunks, std::max<std::size_t>(1, s.count / s.smallest));
    }
}

TEST(ParallelChunks, ThrowTheFirstFailingChunksExceptionOnceAllHaveStopped) {
    const auto failing = [](std::size_t, std::size_t, unsigned chunk) {
        // Both chunks exist, as forEachChunk makes 16 here. It runs the rest after a failure, so
        // both exceptions are kept and the lower chunk number decides, whichever thread failed
        // first.
        if (chunk == 3 || chunk == 9)
            throw std::runtime_error("chunk " + std::to_string(chunk));
    };
    EXPECT_THROW(
        {
            try {
                forEachChunk(20000, 4, 100, failing);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "chunk 3");
                // Passed on so that the surrounding EXPECT_THROW sees it too.
                throw;
            }
        },
        std::runtime_error);
    std::vector<unsigned> taken;
    EXPECT_THROW(forEachChunkInOrder(20000, 4, 100, failing,
                                     [&](unsigned chunk) { taken.push_back(chunk); }),
                 std::runtime_error);
    // Chunks after 3 may have been worked already, but none is taken once the wait for chunk 3
    // reports its failure.
    EXPECT_EQ(taken, (std::vector<unsigned>{0, 1, 2}));
}

TEST(ParallelChunks, StopAtATakeThatFails) {
    // Even with one thread the work goes to a helper if one can be started, so both rounds take
    // chunks while another thread may be working.
    for (const unsigned threads : {1u, 4u}) {
        std::vector<unsigned> taken;
        EXPECT_THROW(forEachChunkInOrder(
                         20000, threads, 100, [](std::size_t, std::size_t, unsigned) {},
                         [&](unsigned chunk) {
                             // Recorded before the throw, so the failing chunk 1 is in the list
                             // and chunk 2 must not be.
                             taken.push_back(chunk);
                             if (chunk == 1)
                                 throw std::runtime_error("write failed");
                         }),
                     std::runtime_error);
        EXPECT_EQ(taken, (std::vector<unsigned>{0, 1}));
    }
}

TEST(ParallelChunks, InOrderTheCallingThreadTakesWhileOthersWork) {
    const std::thread::id calling = std::this_thread::get_id();
    std::atomic<int> workedHere = 0;
    forEachChunkInOrder(
        20000, 2, 100,
        [&](std::size_t, std::size_t, unsigned) {
            workedHere += std::this_thread::get_id() == calling;
        },
        [&](unsigned) { EXPECT_EQ(std::this_thread::get_id(), calling); });
    // Holds as long as at least one helper thread starts; with none, the calling thread would work
    // the chunks itself.
    EXPECT_EQ(workedHere, 0);
}

}  // namespace
}  // namespace scoring
