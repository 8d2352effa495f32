/*
 * Checks that, once platform::reportWriteFailuresAsErrors() has run, a failed write returns -1
 * with errno set and the process lives on. The writes happen in a forked child, so the signal
 * actions and the file size limit set there leave the test process as it was, and the tests judge
 * the child's wait status.
 */
#include "platform/write_failures.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>

namespace {

// Runs `writeAndCheck` in a child whose SIGPIPE and SIGXFSZ start at their default
// (fatal) action; returns the child's wait status.
int statusOfChild(const std::function<bool()>& writeAndCheck) {
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGPIPE, SIG_DFL);
        std::signal(SIGXFSZ, SIG_DFL);
        platform::reportWriteFailuresAsErrors();
        // _exit skips the exit handlers and the stdio flushing inherited from the test process.
        _exit(writeAndCheck() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST(ReportWriteFailuresAsErrors, AWriteToAPipeWithNoReaderFailsWithEpipe) {
    const int status = statusOfChild([] {
        int ends[2];
        if (pipe(ends) != 0)
            return false;
        close(ends[0]);
        const char byte = 'x';
        return write(ends[1], &byte, 1) == -1 && errno == EPIPE;
    });
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(ReportWriteFailuresAsErrors, AWritePastTheFileSizeLimitFailsWithEfbig) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const int fd = fileno(file);
    const int status = statusOfChild([fd] {
        const rlimit limit{16, 16};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return false;
        const char bytes[32] = {};
        // With the limit at 16 the 32-byte write is cut short to 16; the next write starts at the
        // limit and fails.
        return write(fd, bytes, sizeof bytes) == 16 && write(fd, bytes, 1) == -1 && errno == EFBIG;
    });
    std::fclose(file);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
