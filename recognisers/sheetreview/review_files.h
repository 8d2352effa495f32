// The review's own files: each written whole under a temporary name and renamed into place,
// never through a symbolic link.
#pragma once

#include <functional>
#include <string>

namespace sheetreview {

// Has `write` fill a temporary file beside `name` and renames it to `name`. Throws
// std::runtime_error "Cannot write NAME: it is a symbolic link" when a link stands at the name,
// and "Cannot write NAME: reason" when the writing fails; the earlier file then stays as it was.
void writeReviewFile(const std::string& name,
                     const std::function<void(const std::string& path)>& write);

// Writes the text into the file at path; throws std::runtime_error with the reason when it
// cannot.
void writeText(const std::string& path, const std::string& text);

}  // namespace sheetreview
