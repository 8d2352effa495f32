#pragma once

#include <ostream>

namespace testsupport {

// A case of the planted-link tests: a symbolic link at an output name, to a
// file that exists or to nothing.
struct PlantedLink {
    const char* name;
    const char* output;
    bool targetExists;
};

inline void PrintTo(const PlantedLink& c, std::ostream* os) {
    *os << "a link at " << c.output << " to a file that "
        << (c.targetExists ? "exists" : "is absent");
}

}  // namespace testsupport
