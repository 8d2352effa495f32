// What the child programs this process has waited for used: processor time, which other load
// on the machine hardly moves, and peak memory. For benchmarks of whole programs.
#pragma once

#include <sys/resource.h>

#include <cstdlib>
#include <string>

namespace testsupport {

inline rusage childrenUsage() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage;
}

// User and system time of all children waited for so far, in ms.
inline double childrenCpuMilliseconds() {
    const rusage usage = childrenUsage();
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The largest resident set of any child waited for so far, in MB.
inline double childrenPeakMegabytes() {
    return static_cast<double>(childrenUsage().ru_maxrss) / 1024.0;
}

// The tool directory named by the environment variable `variable`, else `builtIn`: lets a
// benchmark measure the programs of another build.
inline std::string toolDirectory(const char* variable, const char* builtIn) {
    const char* other = std::getenv(variable);
    return other != nullptr ? other : builtIn;
}

}  // namespace testsupport
