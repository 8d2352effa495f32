#pragma once

#include <string>

#include "imagecore/euclidean_space.h"
#include "program_info/program_info.h"

namespace converters {

// Set to 1 in a converter's environment: its output is a scratch file, deleted as soon as it has
// been read, so it is written and renamed as always but not forced to the disk.
inline constexpr const char* scratchOutputVariable = "CONVERTER_SCRATCH_OUTPUT";

struct Conversion {
    program_info::Program program;  // name and --help text
    const char* outputExtension;
    Space2d::Set (*read)(const std::string& path);
    void (*write)(const Space2d::Set& image, const std::string& path);
};

// The whole program: a lone --help or --version answered, options, reading, writing under a
// temporary name, renaming. Errors go to standard error as one line; the exit status is 0 on
// success, 1 when the input cannot be read, 2 on a usage error, 3 when the output cannot be
// written.
int runConverter(int argc, const char* const* argv, const Conversion& conversion);

}  // namespace converters
