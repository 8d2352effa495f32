// Splits a long run of seeded cases into ranges of their own, so that ctest spreads one
// long test over its jobs and each range has a time limit of its own.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace testsupport {

struct SeedRange {
    unsigned first;
    unsigned last;  // included
    std::string name;
};

inline void PrintTo(const SeedRange& range, std::ostream* os) {
    *os << range.name;
}

// Seeds first..last in `parts` ranges of (nearly) equal size, named "Seeds1To125".
inline std::vector<SeedRange> seedRanges(unsigned first, unsigned last, unsigned parts) {
    std::vector<SeedRange> ranges;
    const unsigned count = last - first + 1;
    unsigned start = first;
    for (unsigned part = 0; part < parts; ++part) {
        const unsigned size = count / parts + (part < count % parts ? 1 : 0);
        if (size == 0)
            continue;
        const unsigned end = start + size - 1;
        ranges.push_back(
            {start, end, "Seeds" + std::to_string(start) + "To" + std::to_string(end)});
        start = end + 1;
    }
    return ranges;
}

}  // namespace testsupport
