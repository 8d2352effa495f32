#include "parallel_fields.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

TEST(ForEachInParallel, CallsEveryIndexExactlyOnceWhateverTheThreadCount) {
    for (const int threads : {1, 2, 3, 8, 64}) {
        for (const int count : {0, 1, 7, 8, 9, 278, 1000}) {
            std::vector<std::atomic<int>> calls(count);
            forEachInParallel(count, threads, [&](int i) { calls[i].fetch_add(1); });
            for (int i = 0; i < count; ++i)
                EXPECT_EQ(calls[i].load(), 1)
                    << "index " << i << " of " << count << " on " << threads << " threads";
        }
    }
}

TEST(ForEachInParallel, SharesTheWorkBetweenThreads) {
    std::mutex lock;
    std::set<std::thread::id> workers;
    forEachInParallel(64, 2, [&](int) {
        {
            const std::lock_guard<std::mutex> hold(lock);
            workers.insert(std::this_thread::get_id());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    });
    EXPECT_EQ(workers.size(), 2u);
    EXPECT_TRUE(workers.count(std::this_thread::get_id()));
}

TEST(ForEachInParallel, ThrowsATasksFailureAfterEveryThreadHasEnded) {
    std::atomic<int> running{0};
    const auto task = [&](int i) {
        ++running;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        --running;
        if (i == 20)
            throw std::runtime_error("field 20");
    };
    try {
        forEachInParallel(1000, 2, task);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "field 20");
    }
    EXPECT_EQ(running.load(), 0);
}

TEST(FieldThreads, IsTheNumberOfCoresTheProcessMayRunOn) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_EQ(fieldThreads(), CPU_COUNT(&allowed));
}
