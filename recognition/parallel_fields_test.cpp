/*
 * Checks forEachInParallel and fieldThreads from the outside: every index runs once, two threads
 * really share the work, a failure reaches the caller only after the helpers end, and stop signals
 * stay unblocked on the calling thread alone. The sharing and signal tests both go through
 * tasksOnTwoThreads, which holds tasks back until two threads have appeared.
 */
#include "recognition/parallel_fields.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace recognition {

namespace {

// The threads that ran 64 tasks given to two, each with what probe() gave on it. Tasks wait
// (ten seconds in all at most) until a second thread has run one, so that a slow thread start
// cannot leave all the work to the first.
template <class Probe>
std::map<std::thread::id, bool> tasksOnTwoThreads(Probe probe) {
    std::mutex lock;
    std::condition_variable arrived;
    std::map<std::thread::id, bool> seen;
    // One deadline for all tasks: if no second thread appears, the later waits return at once
    // instead of adding ten seconds each.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    forEachInParallel(64, 2, [&](int) {
        std::unique_lock<std::mutex> hold(lock);
        seen[std::this_thread::get_id()] = probe();
        arrived.notify_all();
        // The wait releases the lock, which lets the other thread enter and record itself.
        arrived.wait_until(hold, deadline, [&] { return seen.size() >= 2; });
    });
    return seen;
}

}  // namespace

TEST(ForEachInParallel, CallsEveryIndexExactlyOnceWhateverTheThreadCount) {
    for (const int threads : {1, 2, 3, 8, 64}) {
        // The counts lie around the batch size of 8: none, part of a batch, exactly one, one more
        // than that, and many. With 0 no task may run.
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
    const auto seen = tasksOnTwoThreads([] { return true; });
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen.count(std::this_thread::get_id()));
}

TEST(ForEachInParallel, ThrowsATasksFailureAfterEveryThreadHasEnded) {
    std::atomic<int> running{0};
    const auto task = [&](int i) {
        ++running;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        // Lowered before the throw, so the failing task does not leave the counter at 1.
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
    // A helper still inside a task would show up here as a count above 0.
    EXPECT_EQ(running.load(), 0);
}

TEST(ForEachInParallel, LeavesStopSignalsToTheCallingThread) {
    const auto seen = tasksOnTwoThreads([] {
        sigset_t blocked;
        // With a null set the call changes nothing and only reads the thread's current mask.
        pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
        return sigismember(&blocked, SIGINT) == 1 && sigismember(&blocked, SIGTERM) == 1;
    });
    // With one thread in the map, the loop below would never compare a helper with the caller.
    ASSERT_EQ(seen.size(), 2u);
    for (const auto& [thread, stopSignalsBlocked] : seen)
        EXPECT_EQ(stopSignalsBlocked, thread != std::this_thread::get_id());
}

TEST(FieldThreads, IsTheNumberOfCoresTheProcessMayRunOn) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_EQ(fieldThreads(), CPU_COUNT(&allowed));
}

}  // namespace recognition
