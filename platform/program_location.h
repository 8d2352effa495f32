// Where the running program's own file lies, links resolved.
#pragma once

#include <filesystem>

namespace platform {

// The directory of the running program's file (through a link, the directory of its target).
std::filesystem::path ownProgramDirectory();

}  // namespace platform
