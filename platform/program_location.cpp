/*
 * Reads the kernel's /proc/self/exe link and drops the file name.
 */
#include "platform/program_location.h"

namespace platform {

std::filesystem::path ownProgramDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace platform
