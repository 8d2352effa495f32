/*
 * Makes a uniquely named temporary directory and removes it with its contents on destruction;
 * mkdtemp writes the final name over the pattern.
 */
#include "scratch_directory.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace sheetreview {

ScratchDirectory::ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sheetreview-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("Cannot make a scratch directory like " + pattern + ": " +
                                 std::strerror(errno));
    path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace sheetreview
