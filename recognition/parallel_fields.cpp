#include "recognition/parallel_fields.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace recognition {

int fieldThreads() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return std::max(1, CPU_COUNT(&allowed));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void forEachInParallel(int count, int threads, const std::function<void(int)>& task) {
    constexpr int batch = 8;
    std::atomic<int> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto work = [&] {
        for (int from = next.fetch_add(batch); from < count; from = next.fetch_add(batch)) {
            try {
                for (int i = from; i < std::min(from + batch, count); ++i)
                    task(i);
            } catch (...) {
                const std::lock_guard<std::mutex> hold(failureLock);
                if (!failure)
                    failure = std::current_exception();
                next.store(count);
            }
        }
    };
    const int helpers = std::clamp((count + batch - 1) / batch, 1, std::max(threads, 1)) - 1;
    std::vector<std::thread> others;
    others.reserve(helpers);
    {
        // Stop signals stay with the calling thread, whose handlers expect them: the helpers
        // start with them blocked, so that none can arrive before a helper could block it.
        sigset_t stopSignals, callersMask;
        sigemptyset(&stopSignals);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            sigaddset(&stopSignals, signal);
        pthread_sigmask(SIG_BLOCK, &stopSignals, &callersMask);
        try {
            for (int t = 0; t < helpers; ++t)
                others.emplace_back(work);
        } catch (const std::system_error&) {
            // Fewer threads than asked for: the ones running share the work.
        }
        pthread_sigmask(SIG_SETMASK, &callersMask, nullptr);
    }
    work();
    for (std::thread& other : others)
        other.join();
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace recognition
