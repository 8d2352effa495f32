#pragma once

#include <functional>
#include <string>

// Has `write` fill a fresh temporary file beside `target` and renames it to `target` once `write`
// has succeeded; on failure the temporary file is removed and `target` is left as it was.
void replaceFile(const std::string& target,
                 const std::function<void(const std::string& path)>& write);
