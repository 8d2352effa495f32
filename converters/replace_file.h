#pragma once

#include <functional>
#include <string>

namespace converters {

// Removes the temporary files that replacements of `target` left when their runs were killed.
// A live run holds a lock on its temporary file, so its file is never taken.
void removeLeftoverTemporaries(const std::string& target);

// Has `write` fill a fresh temporary file beside `target` and renames it to `target` once `write`
// has succeeded; on failure the temporary file is removed and `target` is left as it was.
// Leftovers of killed runs for the same target are removed first.
void replaceFile(const std::string& target,
                 const std::function<void(const std::string& path)>& write);

}  // namespace converters
