// Output files written whole under a temporary name and renamed into place, so that a failed
// run leaves the earlier file as it was.
#pragma once

#include <string>
#include <string_view>

namespace scoring {

// Replaces the file at `path` with the text (platform::replaceOutputFile). Throws
// std::runtime_error ("cannot write PATH: reason") and leaves the old file when it fails.
void replaceTextFile(const std::string& path, std::string_view text);

}  // namespace scoring
